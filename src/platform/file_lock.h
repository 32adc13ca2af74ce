#pragma once
// An advisory lock (flock) that the program's own processes, the window and the command
// line, take before they change a file they share. It keeps out no other program.

#include <chrono>
#include <string>

#include "platform/errors.h"

namespace lotto {

// Another process kept the lock for longer than the caller was willing to wait.
class FileBusyError : public AppError {
 public:
  using AppError::AppError;
};

// An exclusive lock held for the object's lifetime (a moved-from object holds none).
class FileLock {
 public:
  // Locks `lockFile`, made empty when missing and never removed: a lock file removed while
  // another process waits on it would let a third lock a new file of the same name beside
  // the waiting one.
  // The file a writer renames over its target changes the target's inode, so the lock is
  // never taken on the target itself, except where the lock file cannot be made: in a folder
  // that takes no new file, nothing can be renamed either, and `fallbackFile` (the target)
  // is locked instead. When neither can be opened, or the file system has no locks, the
  // object holds none and the caller goes on as without a second writer.
  // While another open file description holds the lock, it is tried again every few
  // milliseconds; after `wait` FileBusyError(busyText) is thrown.
  FileLock(const std::string& lockFile, const std::string& fallbackFile,
           std::chrono::milliseconds wait, const std::string& busyText);
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Whether the lock is held (false only where it could not be taken at all).
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace lotto
