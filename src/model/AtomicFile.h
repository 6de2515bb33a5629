#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Files are read whole and replaced whole: every writer of the program (bodies,
// other formats, pictures) writes into a temporary file beside the target and
// renames it over the target only when everything has been written, so a
// failed or cancelled save leaves the old file as it was, and no half-written
// file ever carries the target's name.
class TAtomicFile {
public:
  // Prepares to replace fileName; through a symbolic link, the file it points
  // at, so that the link survives. Refuses, before anything is created, a
  // directory and a file that may not be written (replacing it by a rename
  // would get round its protection). Throws TFileError naming fileName.
  explicit TAtomicFile(const std::string& fileName);
  // Removes the temporary file unless Commit succeeded.
  ~TAtomicFile();
  TAtomicFile(const TAtomicFile&) = delete;
  TAtomicFile& operator=(const TAtomicFile&) = delete;

  // Appends bytes to the temporary file. Throws TFileError naming the target.
  void Write(const char* data, std::size_t size);
  void Write(std::string_view text) { Write(text.data(), text.size()); }

  // Flushes the temporary file to the disk and renames it over the target. A
  // replaced file keeps its permissions (and its owner, where that may be
  // set); a new one gets the usual permissions. Throws TFileError.
  void Commit();

private:
  [[noreturn]] void Fail(int error) const;

  std::string FileName;   // As the caller named it, for messages.
  std::string Target;     // The file that is really replaced.
  std::string Temporary;
  int Fd = -1;
  bool Committed = false;
};

// Replaces fileName by text in one step (see TAtomicFile). Throws TFileError.
void WriteFileAtomically(const std::string& fileName, std::string_view text);

// The whole content of a file. Throws TFileError naming the file.
std::string ReadWholeFile(const std::string& fileName);
