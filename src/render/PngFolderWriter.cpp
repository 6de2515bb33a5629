#include "render/PngFolderWriter.h"

#include <cstdio>

#include "model/Errors.h"

TPngFolderWriter::TPngFolderWriter(const std::string& folderName, TPngEncoder encoder)
    : Folder(folderName), Encoder(std::move(encoder)) {}

std::string TPngFolderWriter::FrameName(int k) {
  // Five digits sort in frame order in any file list up to 100,000 frames.
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", k);
  return name;
}

void TPngFolderWriter::AddFrame(const TSurface& frame) {
  Folder.WriteFile(FrameName(Count), Encoder(frame));
  ++Count;
}

void TPngFolderWriter::Commit() {
  if (Count == 0) throw TRefusedError(TMessageId::NothingRecorded);
  Folder.Commit();
}
