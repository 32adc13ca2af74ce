#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace lotto {
namespace {

int openForLocking(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The lock file, made when missing; an existing one the user may only read is locked
// through a descriptor for reading (enough for flock on a local file system); else the
// fallback file.
int openLockTarget(const std::string& lockFile, const std::string& fallbackFile) {
  int fd = openForLocking(lockFile, O_RDWR | O_CREAT);
  if (fd < 0) fd = openForLocking(lockFile, O_RDONLY);
  if (fd < 0) fd = openForLocking(fallbackFile, O_RDONLY);
  return fd;
}

}  // namespace

FileLock::FileLock(const std::string& lockFile, const std::string& fallbackFile,
                   std::chrono::milliseconds wait, const std::string& busyText)
    : fd_(openLockTarget(lockFile, fallbackFile)) {
  if (fd_ < 0) return;
  constexpr std::chrono::milliseconds kRetry{10};
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      // No locks on this file system (ENOLCK, an NFS mount without its lock service):
      // the writer goes on unguarded, as a program without locks would.
      ::close(fd_);
      fd_ = -1;
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      fd_ = -1;
      throw FileBusyError(busyText);
    }
    std::this_thread::sleep_for(kRetry);
  }
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  // Closing the last descriptor of the open file description releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace lotto
