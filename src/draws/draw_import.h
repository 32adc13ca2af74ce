#pragma once
// Importing draws from a CSV file ("Ziehungen importieren …" in the window, "import" on
// the command line): a parser of the text, a merge of its draws into the stored history,
// and the import of a file into the draw file under its lock.
//
// The file is a list of draws in the bundled history's format,
//   date,n1,n2,n3,n4,n5,n6,zusatzzahl
// with exactly these variants: "," or ";" between the fields (each line its own), dates
// as YYYY-MM-DD or DD.MM.YYYY, a first line whose first field does not begin with a digit
// (a header, passed over), a UTF-8 byte order mark, LF or CR LF line ends, blanks and tabs
// around fields. Empty lines are passed over. Every other line is a draw or is refused.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "draws/draw_file.h"
#include "draws/draw_record.h"
#include "platform/clock.h"
#include "platform/user_interaction.h"

namespace lotto {

// The spare byte of an imported draw, as the bundled history has it.
inline constexpr std::uint8_t kImportedSpareByte = 1;
// A larger file is refused before it is read: the whole Austrian history is some 120 kB.
inline constexpr std::uint64_t kLargestDrawCsv = 64ULL << 20;
// The file dialog's filter.
inline constexpr const char* kDrawCsvFilter = "CSV-Dateien|*.csv";

// A line that holds a valid draw: six different numbers 1..45 (in the file's order) and a
// Zusatzzahl 1..45 not among them, on a real date not after today.
struct ImportedDraw {
  int line = 0;  // counted from 1, the header and empty lines included
  DrawRecord record;
};

// A line that holds no valid draw, and why, in words that follow "Zeile 12: ".
struct RefusedLine {
  int line = 0;
  std::string reason;
  friend bool operator==(const RefusedLine&, const RefusedLine&) = default;
};

struct ParsedDrawCsv {
  std::vector<ImportedDraw> draws;   // in the file's order, each date once
  std::vector<RefusedLine> refused;  // in line order
};

// Reads every line of the text. A line is refused when it has not eight fields, its date
// is no date of either form, does not exist (31.02.2020), lies before the year 100 or
// after `today`, a number is no number, lies outside 1..45 or stands twice, the Zusatzzahl
// is among the six, or an earlier line holds the same date (the file contradicts itself,
// or repeats itself; the first line counts).
ParsedDrawCsv parseDrawCsv(std::string_view text, double today);

// A stored draw the file gives other numbers for (the six as a set, or the Zusatzzahl).
struct DrawConflict {
  int line = 0;
  DrawRecord stored;
  DrawRecord imported;
};

// What becomes of the stored draws in conflict: asked once, with all of them, and only
// when there is one; true replaces every one of them by the file's draw, false keeps
// them all. It is never called while the draw file's lock is held, and it may be called
// again when another program changed the draw file meanwhile.
using ConflictDecision = std::function<bool(const std::vector<DrawConflict>& conflicts)>;
bool keepStoredDraws(const std::vector<DrawConflict>& conflicts);
bool replaceStoredDraws(const std::vector<DrawConflict>& conflicts);

// What an import did, as the window and the command line report it.
struct ImportReport {
  int added = 0;                        // draws the history lacked
  int present = 0;                      // draws stored already with the same numbers
  std::vector<DrawConflict> conflicts;  // in date order
  std::vector<RefusedLine> refused;     // in line order
  int replaced = 0;                     // conflicts decided for the file's draw
  bool changesHistory() const { return added > 0 || replaced > 0; }
};

struct MergedHistory {
  std::vector<DrawRecord> records;
  ImportReport report;
};

// The history with the file's draws: every draw of a date the history lacks inserted in
// date order (before the first stored draw of a later date), a stored draw with the same
// numbers left alone, a conflict kept or replaced in its place (keeping its spare byte)
// as `decide` says. Stored draws of other dates stay as they are, in their order.
MergedHistory mergeImportedDraws(const std::vector<DrawRecord>& history,
                                 const ParsedDrawCsv& parsed, const ConflictDecision& decide);

// The import into a draw file: merged from the file as read, then written whole (through
// a temporary file renamed over it) under the draw file's lock when something changed and
// the file still holds what the merge was made from; when another program changed it
// meanwhile, the merge is made afresh (kDrawFileChangeAttempts times at most). A missing
// draw file counts as an empty history and is made when a draw is added; a cut one is
// refused (E/A-Fehler 100). A failure leaves the draw file as it was.
ImportReport importDraws(const std::string& drawFile, const ParsedDrawCsv& parsed,
                         const ConflictDecision& decide,
                         std::chrono::milliseconds lockWait = kDrawFileLockWait);

// Reads and parses the CSV file (refusing one larger than kLargestDrawCsv) and imports it.
ImportReport importDrawCsvFile(const std::string& drawFile, const std::string& csvFile,
                               double today, const ConflictDecision& decide,
                               std::chrono::milliseconds lockWait = kDrawFileLockWait);

// "3 neue Ziehungen, 1 schon vorhanden, 1 Konflikt (1 ersetzt), 2 Zeilen abgewiesen (Zeile
// 4, 9)": the counts, a conflict's outcome when there is one, the refused lines (the
// first 20 of them).
std::string importSummary(const ImportReport& report);
// The summary, then every conflict with both versions and every refused line with its
// reason (the first 100 of each).
std::string importReportText(const ImportReport& report);
// The question the window asks about the conflicts.
std::string conflictQuestion(const std::vector<DrawConflict>& conflicts);

// "Ziehungen importieren …": a CSV file chosen in a file dialog is imported into the draw
// file; conflicts are asked about once, for all of them. Nothing when the user cancels the
// dialog; otherwise the report, and workingDate and chosenDate end on the newest stored
// draw. The caller then checks the tips and shows the report.
std::optional<ImportReport> importDrawsWithDialog(const std::string& drawFile, double& workingDate,
                                                  DateField& chosenDate, UserInteraction& ui,
                                                  Clock& clock);

}  // namespace lotto
