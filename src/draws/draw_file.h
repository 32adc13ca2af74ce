#pragma once
// The draw file "ZahlenAT.dat": nothing but DrawRecords in ascending date order, newest
// last. A command reads it once, whole, and works on the records in memory.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "draws/draw_record.h"
#include "platform/file_lock.h"

namespace lotto {

inline constexpr const char* kDrawFileName = "ZahlenAT.dat";

// The draw file as a command reads it: every whole record, and whether a partial record
// follows them (a file cut while a record was appended). A command uses the whole records
// it comes to; only a loop that reads on past the last of them meets the partial record
// and fails there, keeping what it did before.
struct DrawHistory {
  std::vector<DrawRecord> records;
  bool cut = false;
  std::string path;

  std::size_t size() const { return records.size(); }
  // Reading on after the last whole record: E/A-Fehler 100 when a partial record stands
  // there, nothing at the end of a whole file.
  void throwIfCut() const;
};

// Decodes the bytes of a draw file; trailing bytes short of a record mark it as cut.
DrawHistory decodeDrawFile(std::string_view bytes, const std::string& path);
std::string encodeDrawFile(const std::vector<DrawRecord>& records);

// Reads the whole file. A missing file throws InOutError.
DrawHistory readDrawHistory(const std::string& path);
// Reads every record, for commands that need all of them before they act (entry,
// removal): a missing or cut file throws InOutError.
std::vector<DrawRecord> readDrawFile(const std::string& path);

// Appends one record after the last one. The file must exist and hold whole records
// only, so that the new record is never out of step with the others. The caller holds the
// draw file's lock.
void appendDrawRecord(const std::string& path, const DrawRecord& record);

// Every change of a draw file (entry, removal, the update's append, the import) happens
// under its lock, from the read the change is made from to the write: the window and the
// command line may run at once. The lock is the companion file "ZahlenAT.dat.lock" beside
// it (see FileLock); a writer waits for another one up to kDrawFileLockWait, then gives up
// with kDrawFileBusyText. No question is ever asked while the lock is held.
inline constexpr std::chrono::milliseconds kDrawFileLockWait{5000};
inline constexpr const char* kDrawFileBusyText =
    "Die Ziehungsdatei wird gerade von einem anderen Programm geändert. Bitte in einigen "
    "Sekunden noch einmal versuchen.";
std::string drawFileLockPath(const std::string& drawFile);
FileLock lockDrawFile(const std::string& drawFile,
                      std::chrono::milliseconds wait = kDrawFileLockWait);

// A draw file read whole before a change: its bytes, so that the writer sees under the
// lock whether another program changed the file meanwhile (the questions a change asks
// are asked without the lock), and its records. A cut file throws E/A-Fehler 100, a
// missing one E/A-Fehler 2 unless `missingIsEmpty`, when it holds no draw.
struct DrawFileSnapshot {
  std::string bytes;
  std::vector<DrawRecord> records;
  bool exists = true;
};
DrawFileSnapshot readDrawFileForChange(const std::string& path, bool missingIsEmpty = false);
// Whether the file holds exactly what the snapshot read (is still missing when it was).
bool unchangedSince(const DrawFileSnapshot& snapshot, const std::string& path);
// How often a change is made afresh from a file another program changed meanwhile before
// it gives up with kDrawFileBusyText.
inline constexpr int kDrawFileChangeAttempts = 3;

// The update's append: under the lock, the record is appended when it is newer than the
// newest stored draw (or the file is empty), and not when another program has stored a
// draw of its day or a later one meanwhile. Whether it was appended; a cut file fails
// with E/A-Fehler 100.
bool appendNewerDrawRecord(const std::string& path, const DrawRecord& record);

// Creates an empty draw file when none exists.
void createEmptyDrawFile(const std::string& path);

// Writes a complete new draw file beside path and renames it over path. A failure at any
// moment leaves either the old or the new history in place. The caller holds the draw
// file's lock.
void writeDrawFile(const std::string& path, const std::vector<DrawRecord>& records);

}  // namespace lotto
