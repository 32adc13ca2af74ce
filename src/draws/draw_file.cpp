/*
 * Reads, writes and guards the draw file as a flat run of fixed-size records. decodeDrawFile and
 * encodeDrawFile convert between bytes and DrawRecords, and the read helpers add the check for a
 * trailing partial record. A change made from an earlier read keeps that read's bytes in a
 * DrawFileSnapshot and compares them with the file under the lock from lockDrawFile before
 * writing. appendNewerDrawRecord takes the lock itself for its read and append.
 */
#include "draws/draw_file.h"

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace lotto {

void DrawHistory::throwIfCut() const {
  if (cut) throw InOutError(kIoReadPastEnd, path);
}

DrawHistory decodeDrawFile(std::string_view bytes, const std::string& path) {
  DrawHistory history;
  history.path = path;
  // Two whole records plus a few extra bytes give two records and cut set; the trailing bytes are
  // never decoded.
  history.cut = bytes.size() % kDrawRecordSize != 0;
  const std::size_t whole = bytes.size() / kDrawRecordSize;
  history.records.reserve(whole);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  for (std::size_t i = 0; i < whole; ++i) {
    history.records.push_back(decodeDrawRecord(data + i * kDrawRecordSize));
  }
  return history;
}

std::string encodeDrawFile(const std::vector<DrawRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kDrawRecordSize);
  for (const DrawRecord& record : records) {
    const auto encoded = encodeDrawRecord(record);
    bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  }
  return bytes;
}

DrawHistory readDrawHistory(const std::string& path) {
  return decodeDrawFile(readWholeFile(path), path);
}

std::vector<DrawRecord> readDrawFile(const std::string& path) {
  DrawHistory history = readDrawHistory(path);
  history.throwIfCut();
  return std::move(history.records);
}

void appendDrawRecord(const std::string& path, const DrawRecord& record) {
  // A file holding a partial record is refused with the same error a read past the end gives, so
  // the new record never starts in the middle of one.
  if (fileSize(path) % kDrawRecordSize != 0) throw InOutError(kIoReadPastEnd, path);
  const auto encoded = encodeDrawRecord(record);
  appendToFile(path,
               std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
}

std::string drawFileLockPath(const std::string& drawFile) {
  return drawFile + ".lock";
}

FileLock lockDrawFile(const std::string& drawFile, std::chrono::milliseconds wait) {
  return FileLock(drawFileLockPath(drawFile), drawFile, wait, kDrawFileBusyText);
}

DrawFileSnapshot readDrawFileForChange(const std::string& path, bool missingIsEmpty) {
  DrawFileSnapshot snapshot;
  if (missingIsEmpty && !fileExists(path)) {
    snapshot.exists = false;
    return snapshot;
  }
  // The raw bytes are kept so that unchangedSince can later compare the file byte for byte.
  snapshot.bytes = readWholeFile(path);
  DrawHistory history = decodeDrawFile(snapshot.bytes, path);
  history.throwIfCut();
  snapshot.records = std::move(history.records);
  return snapshot;
}

bool unchangedSince(const DrawFileSnapshot& snapshot, const std::string& path) {
  if (!snapshot.exists) return !fileExists(path);
  // Comparing bytes catches any change, even a rewrite of the same length.
  return fileExists(path) && readWholeFile(path) == snapshot.bytes;
}

bool appendNewerDrawRecord(const std::string& path, const DrawRecord& record) {
  // The lock lives to the end of the function, covering both the read and the append.
  const FileLock lock = lockDrawFile(path);
  const std::vector<DrawRecord> records = readDrawFile(path);
  // Compared by day: a stored draw of the same day or a later one stops the append.
  if (!records.empty() && !(roundToDay(records.back().date) < roundToDay(record.date))) {
    return false;
  }
  appendDrawRecord(path, record);
  return true;
}

void createEmptyDrawFile(const std::string& path) {
  createFileIfMissing(path);
}

void writeDrawFile(const std::string& path, const std::vector<DrawRecord>& records) {
  replaceFileAtomically(path, encodeDrawFile(records));
}

}  // namespace lotto
