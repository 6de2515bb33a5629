#pragma once

#include <string>
#include <string_view>

// A folder of files that appears whole or not at all, as TAtomicFile does for
// one file: the files are written into a temporary folder beside the target,
// which is renamed to the target only when everything has been written. A
// failed or cancelled job leaves no folder and no file behind.
class TAtomicFolder {
public:
  // Prepares the folder. Refuses, before anything is created, an empty name,
  // a target that exists and is not an empty folder (old files would mix with the new
  // ones), and a parent folder where nothing can be created. Throws
  // TFileError naming the folder.
  explicit TAtomicFolder(const std::string& folderName);
  // Removes the temporary folder with its files unless Commit succeeded.
  ~TAtomicFolder();
  TAtomicFolder(const TAtomicFolder&) = delete;
  TAtomicFolder& operator=(const TAtomicFolder&) = delete;

  // Writes a file of the folder (a plain name, no slash). Throws TFileError
  // naming the folder.
  void WriteFile(const std::string& name, std::string_view bytes);

  // Renames the temporary folder to the target: a new folder gets the usual
  // permissions, an empty one is replaced. Throws TFileError.
  void Commit();

private:
  [[noreturn]] void Fail(int error) const;

  std::string FolderName;
  std::string Temporary;
  bool Committed = false;
};
