#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <utility>

#include "platform/errors.h"

namespace lotto {
namespace {

[[noreturn]] void fail(const std::string& path, int err) {
  throw InOutError(ioCodeFromErrno(err), path);
}

// Closes the descriptor when the scope ends, unless it was closed explicitly.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Returns 0 or the errno of a failed close (which can report a lost write).
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int openOrFail(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail(path, errno);
  return fd;
}

// Writes all bytes; returns 0 or the errno of the failure.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::uint64_t fileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) fail(path, errno);
  if (!S_ISREG(st.st_mode)) fail(path, EACCES);
  return static_cast<std::uint64_t>(st.st_size);
}

std::int64_t fileModificationTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) fail(path, errno);
  return static_cast<std::int64_t>(st.st_mtime);
}

bool isExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> filesInFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    const std::string path = std::string(folder).append("/").append(name);
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::string readWholeFile(const std::string& path) {
  FileDescriptor fd(openOrFail(path, O_RDONLY));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail(path, errno);
  if (!S_ISREG(st.st_mode)) fail(path, EACCES);
  std::string content(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  // One read normally takes it all; the loop only covers short reads.
  while (done < content.size()) {
    const ssize_t n = ::read(fd.get(), content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(path, errno);
    }
    if (n == 0) break;  // the file shrank meanwhile
    done += static_cast<std::size_t>(n);
  }
  content.resize(done);
  return content;
}

void appendToFile(const std::string& path, std::string_view bytes) {
  FileDescriptor fd(openOrFail(path, O_WRONLY | O_APPEND));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail(path, errno);
  int err = writeAll(fd.get(), bytes);
  if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
  if (err != 0) {
    // A part of the bytes must not stay behind (a draw file would be cut in a record).
    if (::ftruncate(fd.get(), st.st_size) == 0) ::fsync(fd.get());
    fail(path, err);
  }
  if (const int closeErr = fd.close()) fail(path, closeErr);
}

void createFolderIfMissing(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return;
  if (errno == EEXIST) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
  }
  fail(path, errno);
}

void createFileIfMissing(const std::string& path) {
  FileDescriptor fd(openOrFail(path, O_WRONLY | O_CREAT, 0644));
  if (const int err = fd.close()) fail(path, err);
}

namespace {

// The process's umask, read without changing it (umask() itself would change it for a
// moment, for every thread).
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      try {
        return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
      } catch (const std::exception&) {
        break;
      }
    }
  }
  return 022;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a file written at `path` gets: that of the regular file there, else the one a
// new file gets.
mode_t modeFor(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return 0644 & ~currentUmask();
}

// After a rename the folder's entry is on the disk only once the folder is flushed; a
// failure here changes nothing the program could mend, so it is not reported.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void replaceThroughTemporary(const std::string& path, std::string_view bytes, mode_t mode) {
  const std::string folder = folderOf(path);
  const std::string name = path.substr(path.find_last_of('/') + 1);
  std::string pattern = folder + "/." + name + ".XXXXXX";
  // mkostemp creates the file with O_CREAT | O_EXCL: nothing planted under the name is
  // opened, and the name cannot be guessed beforehand.
  const int made = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (made < 0) fail(path, errno == ENOENT ? ENOTDIR : errno);  // no such folder
  const std::string temporary = pattern;
  FileDescriptor fd(made);
  int err = ::fchmod(fd.get(), mode) == 0 ? 0 : errno;
  if (err == 0) err = writeAll(fd.get(), bytes);
  if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
  if (err == 0) err = fd.close();
  if (err == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temporary.c_str());
    fail(path, err);
  }
  syncFolder(folder);
}

// Writes over the file itself: for a writable file in a folder that takes no new file.
void writeInPlace(const std::string& path, std::string_view bytes) {
  FileDescriptor fd(openOrFail(path, O_WRONLY | O_NOFOLLOW));
  int err = writeAll(fd.get(), bytes);
  if (err == 0 && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) err = errno;
  if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
  if (err == 0) err = fd.close();
  if (err != 0) fail(path, err);
}

// Where a link points, followed to the end; a link to a file not there yet names it.
std::string followLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) fail(path, errno);
    target.resize(static_cast<std::size_t>(length));
    if (target.starts_with('/')) {
      current = std::move(target);
    } else {
      std::string next = folderOf(current);
      next += '/';
      next += target;
      current = std::move(next);
    }
  }
  fail(path, ELOOP);
}

}  // namespace

void replaceFileAtomically(const std::string& path, std::string_view bytes) {
  replaceThroughTemporary(path, bytes, modeFor(path));
}

void saveChosenFile(const std::string& path, std::string_view bytes) {
  const std::string target = followLinks(path);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && ::access(target.c_str(), W_OK) != 0) fail(path, EACCES);
  const std::string folder = folderOf(target);
  if (exists && S_ISREG(st.st_mode) && ::access(folder.c_str(), W_OK | X_OK) != 0) {
    writeInPlace(target, bytes);
    return;
  }
  replaceThroughTemporary(target, bytes, modeFor(target));
}

}  // namespace lotto
