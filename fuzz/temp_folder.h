#pragma once
// One temporary folder for the whole run of a fuzz target that needs files: in memory
// (/dev/shm) where the system has such a folder, so that writing and reading a file costs
// no disk, else in /tmp. A run that ends normally removes it; one that finds a crash leaves
// it as it was.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

inline const std::string& fuzzFolder() {
  static const std::string path = [] {
    const std::string parent = ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = parent + "/kalkuat-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) __builtin_trap();
    return pattern + "/";
  }();
  // Registered after the path is made, so it runs while the path still exists.
  static const bool removedAtExit = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(fuzzFolder(), ignored);
  }) == 0;
  (void)removedAtExit;
  return path;
}
