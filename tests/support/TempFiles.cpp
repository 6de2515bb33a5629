/*
 * Out-of-line definitions of the test temporary directory and the whole-file helpers: the
 * constructor creates a uniquely named directory, and the destructor removes it with everything
 * inside, ignoring errors.
 */
#include "support/TempFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessarim-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX suffix in place, so pattern then holds the created path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  Dir = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(Dir, ignored);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
