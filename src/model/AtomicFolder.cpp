#include "model/AtomicFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/AtomicFile.h"
#include "model/Errors.h"
#include "model/ModelMessages.h"

namespace {

// Whether a folder holds nothing but "." and "..".
bool IsEmptyFolder(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return false;
  bool empty = true;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  ::closedir(dir);
  return empty;
}

// Removes a folder that holds only plain files.
void RemoveFlatFolder(const std::string& path) {
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      ::unlink((path + "/" + entry->d_name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(path.c_str());
}

}  // namespace

TAtomicFolder::TAtomicFolder(const std::string& folderName) : FolderName(folderName) {
  std::string target = folderName;
  while (target.size() > 1 && target.back() == '/') target.pop_back();
  // No name names no folder (it would otherwise make the temporary one in
  // the working folder and fail only at the end).
  if (target.empty()) Fail(ENOENT);
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) Fail(ENOTDIR);
    if (!IsEmptyFolder(target)) Fail(ENOTEMPTY);
  }
  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string pattern = directory + "." + base + ".tmp-XXXXXX";
  if (!::mkdtemp(pattern.data())) Fail(errno);
  Temporary = pattern;
}

TAtomicFolder::~TAtomicFolder() {
  if (!Committed && !Temporary.empty()) RemoveFlatFolder(Temporary);
}

void TAtomicFolder::Fail(int error) const {
  throw TFileError(Msg::CannotSave(FolderName, error));
}

void TAtomicFolder::WriteFile(const std::string& name, std::string_view bytes) {
  const std::string path = Temporary + "/" + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail(errno);
  const char* data = bytes.data();
  std::size_t size = bytes.size();
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      Fail(error);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  // The data reach the disk before the folder takes its name.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(error);
  }
  if (::close(fd) != 0) Fail(errno);
}

void TAtomicFolder::Commit() {
  // mkdtemp made the folder for its owner alone; a saved folder is readable
  // as the umask allows, like a folder made by mkdir.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::chmod(Temporary.c_str(), 0777 & ~mask) != 0) Fail(errno);
  std::string target = FolderName;
  while (target.size() > 1 && target.back() == '/') target.pop_back();
  // No name names no folder (it would otherwise make the temporary one in
  // the working folder and fail only at the end).
  if (target.empty()) Fail(ENOENT);
  // rename replaces an empty folder and refuses a folder that has been
  // filled since the check.
  if (::rename(Temporary.c_str(), target.c_str()) != 0) Fail(errno);
  Committed = true;
}
