#pragma once

#include <string>

// A fresh, empty directory for one test, removed with everything in it when the
// object goes out of scope.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return Dir; }
  // Path of a file inside the directory.
  std::string File(const std::string& name) const { return Dir + "/" + name; }

private:
  std::string Dir;
};

// The whole content of a file (empty when it cannot be read).
std::string ReadFileBytes(const std::string& path);

// Writes bytes into a file, replacing it.
void WriteFileBytes(const std::string& path, const std::string& bytes);
