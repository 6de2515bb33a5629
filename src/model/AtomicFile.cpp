/*
 * Replaces a file by way of a temporary file beside it, and reads a file whole. The TAtomicFile
 * constructor resolves a symbolic link, refuses a directory or a target that may not be written,
 * creates the temporary file and gives it the target's owner and mode. Write appends to that file,
 * and Commit syncs it, closes it and renames it over the target. Until Commit sets Committed, the
 * destructor deletes the temporary file, so a throw at any step leaves the target as it was.
 */
#include "model/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "model/Errors.h"
#include "model/ModelMessages.h"

TAtomicFile::TAtomicFile(const std::string& fileName) : FileName(fileName), Target(fileName) {
  struct stat info {};
  // lstat looks at the name itself, so only a link is resolved; when realpath fails, Target stays
  // the name as given.
  if (::lstat(fileName.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    if (char* real = ::realpath(fileName.c_str(), nullptr)) {
      Target = real;
      std::free(real);
    }
  }
  const bool exists = ::stat(Target.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) Fail(EISDIR);
  if (exists && ::access(Target.c_str(), W_OK) != 0) Fail(errno);

  const std::size_t slash = Target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : Target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? Target : Target.substr(slash + 1);
  static std::atomic<unsigned> serial{0};
  for (int attempt = 0; Fd < 0; ++attempt) {
    // For Target /home/a/b.txt in process 1234 with serial 0, the name is
    // /home/a/.b.txt.tmp1234-0, in the target's own folder, so the later rename stays on one file
    // system.
    const std::string path =
        directory + "." + base + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    Fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd >= 0) {
      Temporary = path;
    } else if (errno != EEXIST || attempt > 100) {
      Fail(errno);
    }
  }
  if (exists) {
    if (::fchown(Fd, info.st_uid, info.st_gid) != 0) {
      // Only the superuser may give a file away; the new file stays ours.
    }
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits of the replaced file.
    if (::fchmod(Fd, info.st_mode & 07777) != 0) Fail(errno);
  }
}

TAtomicFile::~TAtomicFile() {
  if (Fd >= 0) ::close(Fd);
  if (!Temporary.empty() && !Committed) ::unlink(Temporary.c_str());
}

void TAtomicFile::Fail(int error) const {
  throw TFileError(Msg::CannotSave(FileName, error));
}

void TAtomicFile::Write(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(Fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void TAtomicFile::Commit() {
  if (::fsync(Fd) != 0) Fail(errno);
  const int fd = Fd;
  // Fd is cleared before close, so the destructor never closes this descriptor a second time, even
  // when close fails.
  Fd = -1;
  if (::close(fd) != 0) Fail(errno);
  if (::rename(Temporary.c_str(), Target.c_str()) != 0) Fail(errno);
  Committed = true;
}

void WriteFileAtomically(const std::string& fileName, std::string_view text) {
  TAtomicFile file(fileName);
  file.Write(text);
  file.Commit();
}

std::string ReadWholeFile(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw TFileError(Msg::CannotOpen(fileName, errno));
  // Closes fd on every way out of the function, including the throw on a read error.
  struct TCloser {
    int Fd;
    ~TCloser() { ::close(Fd); }
  } closer{fd};
  std::string text;
  struct stat info {};
  // The size only reserves room: the loop reads until read returns 0, so a file whose size changes
  // meanwhile is still read to its end.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw TFileError(Msg::CannotRead(fileName, errno));
    }
    if (got == 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}
