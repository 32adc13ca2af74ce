/*
 * Test fixtures: a temporary folder that removes itself, a scoped lower file-size limit for the
 * process, a sorted folder listing, hand-built draw records, a raw draw-file writer and the
 * shipped history CSV parsed into records. TempDir and FileSizeLimit are scope guards: each
 * destructor undoes what its constructor set up.
 */
#include "support/fixtures.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "draws/draw_file.h"
#include "draws/history_csv.h"
#include "platform/dates.h"
#include "platform/file_io.h"

namespace lotto::testing {

TempDir::TempDir() {
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern string itself becomes the
  // created folder's name.
  std::string pattern = (std::filesystem::temp_directory_path() / "kalkuat-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // remove_all with an error_code does not throw, so a failed removal never escapes the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
  // Ignoring SIGXFSZ turns an oversized write into an EFBIG failure instead of killing the test
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("getrlimit failed");
  // Only the soft limit is changed and remembered; the hard limit is passed back unchanged.
  previous_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(previous_);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, SIG_DFL);
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator yields entries in no set order, so sorting lets tests compare against a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

DrawRecord makeDraw(int year, int month, int day, std::array<int, 6> numbers, int zusatzzahl,
                    int spare) {
  DrawRecord record;
  record.date = dayNumber(year, month, day);
  // Each value is narrowed to one byte.
  for (std::size_t i = 0; i < 6; ++i) record.bytes[i] = static_cast<std::uint8_t>(numbers[i]);
  record.bytes[6] = static_cast<std::uint8_t>(zusatzzahl);
  record.bytes[7] = static_cast<std::uint8_t>(spare);
  return record;
}

void writeRecords(const std::string& path, const std::vector<DrawRecord>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = encodeDrawFile(records);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string historyCsvPath() {
  return std::string(LOTTO_SOURCE_DIR) + "/data/lotto-6aus45-at.csv";
}

std::vector<DrawRecord> realHistory() {
  return parseHistoryCsv(readWholeFile(historyCsvPath()), 1);
}

}  // namespace lotto::testing
