#pragma once

#include <functional>
#include <string>

#include "model/AtomicFolder.h"
#include "render/FrameSink.h"

// The bytes of a PNG picture of a surface. The core has no PNG encoder: the
// shells pass theirs. Throws TError when the picture cannot be made.
using TPngEncoder = std::function<std::string(const TSurface& surface)>;

// A folder of numbered PNG pictures, frame-00000.png, frame-00001.png, ...,
// one per frame, that appears with all of them at Commit (TAtomicFolder).
class TPngFolderWriter : public TFrameSink {
public:
  // Throws TFileError naming the folder when it exists and is not empty, or
  // cannot be made.
  TPngFolderWriter(const std::string& folderName, TPngEncoder encoder);

  void AddFrame(const TSurface& frame) override;
  void Commit() override;

  // The name of frame k in the folder.
  static std::string FrameName(int k);

private:
  TAtomicFolder Folder;
  TPngEncoder Encoder;
  int Count = 0;
};
