/*
 * Imports draws from a CSV text into the draw file. parseDrawCsv turns each line into a DrawRecord
 * or into a refused line with its reason, then refuses repeated dates. mergeImportedDraws sorts
 * each parsed draw into new, already present, or in conflict with a stored draw of its date; the
 * ConflictDecision replaces all conflicts or none, and the new history is built in date order.
 * importDraws repeats read, merge and locked compare until the file has not changed meanwhile; the
 * text helpers turn the ImportReport into a summary, a full report and the conflict question.
 */
#include "draws/draw_import.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "draws/draw_on_show.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/german.h"
#include "platform/text_lines.h"
#include "platform/text_safety.h"

namespace lotto {
namespace {

// A date field and the seven numbers.
constexpr std::size_t kFieldCount = 8;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Only spaces and tabs are cut; any other whitespace stays and makes the field fail.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A field's text as a reason names it: it comes from an outside file and is shown in a
// box, so at most 20 characters of it, controls and bytes that are no UTF-8 as '?'.
std::string quoted(std::string_view field) {
  return "„" + printableExcerpt(field, 20) + "“";
}

// Splits at ';' when the line holds one, else at ','. Returns how many fields the line
// has; only the first kFieldCount are kept.
std::size_t splitFields(std::string_view line, std::array<std::string_view, kFieldCount>& fields) {
  // One ';' anywhere decides the separator for the whole line, so a comma inside a ';' line stays
  // in its field. "2024-01-03;1;2;3;4;5;6;7" gives 8 fields; a trailing separator adds an empty
  // ninth.
  const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
  std::size_t count = 0;
  while (true) {
    const std::size_t end = line.find(separator);
    // Counting goes on past kFieldCount so the caller can report how many fields the line really
    // had.
    if (count < kFieldCount) fields[count] = trimmed(line.substr(0, end));
    ++count;
    if (end == std::string_view::npos) return count;
    line.remove_prefix(end + 1);
  }
}

// The caller guarantees that from + count lies within the text; parseDate checks for length 10
// first.
bool digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(from + count), isDigit);
}

int digitValue(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// The date of a field, or why it is none.
std::variant<double, std::string> parseDate(std::string_view field, double today) {
  int year = 0;
  int month = 0;
  int day = 0;
  // Exactly ten characters in one of the two forms; "2024-1-3" or "3.1.2024" fall to the last
  // branch.
  if (field.size() == 10 && field[4] == '-' && field[7] == '-' && digitsAt(field, 0, 4) &&
      digitsAt(field, 5, 2) && digitsAt(field, 8, 2)) {
    year = digitValue(field, 0, 4);
    month = digitValue(field, 5, 2);
    day = digitValue(field, 8, 2);
  } else if (field.size() == 10 && field[2] == '.' && field[5] == '.' && digitsAt(field, 0, 2) &&
             digitsAt(field, 3, 2) && digitsAt(field, 6, 4)) {
    day = digitValue(field, 0, 2);
    month = digitValue(field, 3, 2);
    year = digitValue(field, 6, 4);
  } else {
    return quoted(field) + " ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ";
  }
  // A date is kept only when its day number turns back into the same year, month and day, so
  // 31.04.2024 is refused whatever day number it yields.
  const double date = dayNumber(year, month, day);
  if (month < 1 || month > 12 || day < 1 || civilDate(date) != CivilDate{year, month, day}) {
    return "den " + quoted(field) + " gibt es nicht";
  }
  if (!isShowableDate(date)) return "der " + formatShortDate(date) + " liegt vor dem Jahr 100";
  // A date later than roundToDay(today) is refused, as in the entry dialog.
  if (date > roundToDay(today)) {
    return "der " + formatShortDate(date) + " liegt nach dem heutigen Tag";
  }
  return date;
}

// The numbers of a line (DrawNumbers [1]..[7]), or why they are none.
std::optional<std::string> parseNumbers(const std::array<std::string_view, kFieldCount>& fields,
                                        DrawNumbers& numbers) {
  for (std::size_t i = 1; i <= 7; ++i) {
    const std::string_view field = fields[i];
    // Signs, inner blanks and empty fields are refused here, before any value is computed.
    if (field.empty() || !std::all_of(field.begin(), field.end(), isDigit)) {
      return quoted(field) + " ist keine Zahl";
    }
    // Leading zeros are dropped: "007" reads as 7, and "000" leaves nothing and reads as 0.
    const std::string_view significant =
        field.substr(std::min(field.find_first_not_of('0'), field.size()));
    // Three or more significant digits are out of range in any case, and refusing them here keeps
    // digitValue from overflowing int on a long digit string; values from 46 to 99 go on to
    // drawProblem.
    if (significant.size() > 2) {
      return (i == 7 ? "die Zusatzzahl " : "die Zahl ") + printableExcerpt(field, 20) +
             " liegt nicht zwischen 1 und 45";
    }
    numbers[i] = significant.empty() ? 0 : digitValue(significant, 0, significant.size());
  }
  // Whatever drawProblem finds in the seven numbers, the same check the entry dialog uses, becomes
  // the line's reason.
  return drawProblem(numbers);
}

// One line, with its line end and blanks taken off: a draw, or why it is none.
std::variant<DrawRecord, std::string> parseLine(std::string_view line, double today) {
  std::array<std::string_view, kFieldCount> fields{};
  const std::size_t count = splitFields(line, fields);
  // Exactly eight fields are required, so a line with a trailing separator reads "8 Felder
  // erwartet, 9 gefunden".
  if (count != kFieldCount) {
    return std::to_string(kFieldCount) + " Felder erwartet, " + std::to_string(count) + " gefunden";
  }
  const auto date = parseDate(fields[0], today);
  if (const auto* problem = std::get_if<std::string>(&date)) return *problem;
  DrawNumbers numbers{};
  if (auto problem = parseNumbers(fields, numbers)) return std::move(*problem);
  DrawRecord record;
  record.date = std::get<double>(date);
  // numbers is indexed from 1 and bytes from 0: byte i holds number i + 1, so the Zusatzzahl lands
  // in byte 6.
  for (std::size_t i = 0; i < 7; ++i) record.bytes[i] = static_cast<std::uint8_t>(numbers[i + 1]);
  // Every imported draw carries kImportedSpareByte; a merge that replaces a stored draw keeps the
  // stored spare byte instead.
  record.bytes[7] = kImportedSpareByte;
  return record;
}

// Later lines of a date an earlier line holds are refused.
void refuseRepeatedDates(ParsedDrawCsv& parsed) {
  // Indices into draws, ordered by date so that each date forms one run.
  std::vector<std::size_t> order(parsed.draws.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable: among lines of one date the first comes first.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return parsed.draws[a].record.date < parsed.draws[b].record.date;
  });
  std::vector<bool> repeated(parsed.draws.size(), false);
  bool any = false;
  std::size_t first = 0;  // where the run of the current date begins in `order`
  for (std::size_t k = 1; k < order.size(); ++k) {
    const ImportedDraw& draw = parsed.draws[order[k]];
    if (draw.record.date != parsed.draws[order[first]].record.date) {
      first = k;
      continue;
    }
    parsed.refused.push_back({draw.line, "der " + formatShortDate(draw.record.date) +
                                             " steht schon in Zeile " +
                                             std::to_string(parsed.draws[order[first]].line)});
    repeated[order[k]] = true;
    any = true;
  }
  // Without a repeat, draws and refused stay as they are.
  if (!any) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < parsed.draws.size(); ++i) {
    // Compacting keeps the line order of the draws that remain.
    if (!repeated[i]) parsed.draws[kept++] = parsed.draws[i];
  }
  parsed.draws.resize(kept);
  // Repeats were appended after the parse refusals, in date order; sorting by line puts all
  // refusals in file order. Each line is refused at most once, so the lines are unique and an
  // unstable sort is enough.
  std::sort(parsed.refused.begin(), parsed.refused.end(),
            [](const RefusedLine& a, const RefusedLine& b) { return a.line < b.line; });
}

// The six numbers as a set, and the Zusatzzahl: what "the same draw" means.
std::array<std::uint8_t, 7> drawnNumbers(const DrawRecord& record) {
  // Comparing this array ignores the order of the six and the spare byte.
  std::array<std::uint8_t, 7> numbers{};
  std::copy(record.bytes.begin(), record.bytes.begin() + 7, numbers.begin());
  std::sort(numbers.begin(), numbers.begin() + 6);
  return numbers;
}

std::string numbersText(const DrawRecord& record) {
  std::string text;
  for (int i = 1; i <= 6; ++i) text += std::to_string(record.number(i)) + " ";
  return text + "Z:" + std::to_string(record.zusatzzahl());
}

// Zero takes the plural: "0 Konflikte", but "1 Konflikt".
std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string conflictLine(const DrawConflict& conflict) {
  return formatDrawDate(conflict.imported.date) + ": gespeichert " + numbersText(conflict.stored) +
         ", in der Datei (Zeile " + std::to_string(conflict.line) + ") " +
         numbersText(conflict.imported);
}

}  // namespace

ParsedDrawCsv parseDrawCsv(std::string_view text, double today) {
  ParsedDrawCsv parsed;
  // A UTF-8 byte order mark is dropped first, so it cannot hide a header's first character or a
  // date's first digit.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  TextLines lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const int lineNumber = lines.number();
    line = trimmed(line);
    if (line.empty()) continue;
    // A header: its first field begins with no digit (a date always does).
    if (lineNumber == 1 && !isDigit(line.front())) continue;
    auto parsedLine = parseLine(line, today);
    if (auto* record = std::get_if<DrawRecord>(&parsedLine)) {
      parsed.draws.push_back({lineNumber, *record});
    } else {
      parsed.refused.push_back({lineNumber, std::move(std::get<std::string>(parsedLine))});
    }
  }
  // Repeats are found only once every line is read, since the first line of a date decides which
  // one stays.
  refuseRepeatedDates(parsed);
  return parsed;
}

// Ready-made ConflictDecisions: this one keeps every stored draw, and replaceStoredDraws replaces
// all of them.
bool keepStoredDraws(const std::vector<DrawConflict>& /*conflicts*/) {
  return false;
}

bool replaceStoredDraws(const std::vector<DrawConflict>& /*conflicts*/) {
  return true;
}

MergedHistory mergeImportedDraws(const std::vector<DrawRecord>& history,
                                 const ParsedDrawCsv& parsed, const ConflictDecision& decide) {
  MergedHistory merged;
  ImportReport& report = merged.report;
  // Lines refused while parsing pass into the report unchanged.
  report.refused = parsed.refused;

  // The stored draws by date (the first of a date where a damaged file holds several);
  // a date that is none (NaN) is never matched.
  std::vector<std::pair<double, std::size_t>> stored;
  stored.reserve(history.size());
  for (std::size_t i = 0; i < history.size(); ++i) {
    if (isShowableDate(history[i].date)) stored.emplace_back(history[i].date, i);
  }
  // The sort is stable, so lower_bound below lands on the stored draw that comes first in the file
  // for its date.
  std::stable_sort(stored.begin(), stored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<DrawRecord> added;
  for (const ImportedDraw& draw : parsed.draws) {
    const auto found = std::lower_bound(stored.begin(), stored.end(), draw.record.date,
                                        [](const std::pair<double, std::size_t>& entry,
                                           double date) { return entry.first < date; });
    // No stored draw has the date, so the draw is new.
    if (found == stored.end() || found->first != draw.record.date) {
      added.push_back(draw.record);
      continue;
    }
    bool same = false;
    // A match with any stored draw of the date counts as present; a conflict names the first
    // stored draw of the date.
    for (auto it = found; it != stored.end() && it->first == draw.record.date; ++it) {
      same = same || drawnNumbers(history[it->second]) == drawnNumbers(draw.record);
    }
    if (same) {
      ++report.present;
    } else {
      report.conflicts.push_back({draw.line, history[found->second], draw.record});
    }
  }
  // After refuseRepeatedDates the parsed draws have unique dates, so ordering conflicts by date is
  // unambiguous.
  std::sort(report.conflicts.begin(), report.conflicts.end(),
            [](const DrawConflict& a, const DrawConflict& b) {
              return a.imported.date < b.imported.date;
            });
  report.added = static_cast<int>(added.size());
  // decide is asked only when there is a conflict, and its single answer covers all of them; on
  // no, the conflicts are still reported and the stored draws are kept.
  const bool replace = !report.conflicts.empty() && decide(report.conflicts);
  if (replace) report.replaced = static_cast<int>(report.conflicts.size());

  // The draws replacing a stored one, by the stored draw's place; the other stored draws
  // of a replaced date go.
  std::vector<const DrawRecord*> replacement(history.size(), nullptr);
  std::vector<bool> dropped(history.size(), false);
  // replacement points into report.conflicts, which must stay untouched until the loop below has
  // copied the draws.
  if (replace) {
    for (const DrawConflict& conflict : report.conflicts) {
      const double date = conflict.imported.date;
      auto it = std::lower_bound(
          stored.begin(), stored.end(), date,
          [](const std::pair<double, std::size_t>& entry, double d) { return entry.first < d; });
      // lower_bound finds the first stored index of the date, which exists because the conflict
      // came from a match.
      replacement[it->second] = &conflict.imported;
      // Further stored draws of the same date are dropped, so a replaced date ends with one draw.
      for (++it; it != stored.end() && it->first == date; ++it) dropped[it->second] = true;
    }
  }

  // added is in line order; sorted by date it merges into the history in one pass. Stored days 1,
  // 5, 9 and added days 3, 12 give 1, 3, 5, 9, 12.
  std::sort(added.begin(), added.end(),
            [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
  merged.records.reserve(history.size() + added.size());
  auto next = added.begin();
  for (std::size_t i = 0; i < history.size(); ++i) {
    while (next != added.end() && next->date < history[i].date) merged.records.push_back(*next++);
    if (dropped[i]) continue;
    if (replacement[i] != nullptr) {
      DrawRecord replaced = *replacement[i];
      // The replacement keeps the stored draw's spare byte, not kImportedSpareByte.
      replaced.bytes[7] = history[i].spare();
      merged.records.push_back(replaced);
    } else {
      merged.records.push_back(history[i]);
    }
  }
  // Added draws newer than every stored one go at the end.
  merged.records.insert(merged.records.end(), next, added.end());
  return merged;
}

ImportReport importDraws(const std::string& drawFile, const ParsedDrawCsv& parsed,
                         const ConflictDecision& decide, std::chrono::milliseconds lockWait) {
  for (int attempt = 1;; ++attempt) {
    // A missing draw file reads as empty.
    const DrawFileSnapshot read = readDrawFileForChange(drawFile, /*missingIsEmpty=*/true);
    // The merge, with any question decide asks, runs before the lock is taken, and each pass's
    // lock ends with the pass, so a retry asks again on the new contents.
    MergedHistory merged = mergeImportedDraws(read.records, parsed, decide);
    const FileLock lock = lockDrawFile(drawFile, lockWait);
    if (!unchangedSince(read, drawFile)) {
      // After kDrawFileChangeAttempts changed reads, the import gives up with FileBusyError.
      if (attempt == kDrawFileChangeAttempts) throw FileBusyError(kDrawFileBusyText);
      continue;
    }
    // Nothing is written when changesHistory() is false, so a file read as missing stays missing
    // then.
    if (merged.report.changesHistory()) writeDrawFile(drawFile, merged.records);
    return std::move(merged.report);
  }
}

ImportReport importDrawCsvFile(const std::string& drawFile, const std::string& csvFile,
                               double today, const ConflictDecision& decide,
                               std::chrono::milliseconds lockWait) {
  // The size is checked before the file is read whole into memory.
  if (fileSize(csvFile) > kLargestDrawCsv) {
    throw AppError("Die Datei " + csvFile + " ist größer als 64 MiB und ist keine Ziehungsliste.");
  }
  return importDraws(drawFile, parseDrawCsv(readWholeFile(csvFile), today), decide, lockWait);
}

std::string importSummary(const ImportReport& report) {
  constexpr std::size_t kListedLines = 20;
  std::string text =
      counted(static_cast<std::size_t>(report.added), "neue Ziehung", "neue Ziehungen") + ", " +
      std::to_string(report.present) + " schon vorhanden, " +
      counted(report.conflicts.size(), "Konflikt", "Konflikte");
  if (!report.conflicts.empty()) text += " (" + std::to_string(report.replaced) + " ersetzt)";
  text += ", " + counted(report.refused.size(), "Zeile", "Zeilen") + " abgewiesen";
  if (!report.refused.empty()) {
    text += " (Zeile ";
    for (std::size_t i = 0; i < report.refused.size() && i < kListedLines; ++i) {
      text += (i == 0 ? "" : ", ") + std::to_string(report.refused[i].line);
    }
    if (report.refused.size() > kListedLines) text += " …";
    text += ")";
  }
  return text;
}

std::string importReportText(const ImportReport& report) {
  constexpr std::size_t kListed = 100;
  std::string text = importSummary(report);
  if (!report.conflicts.empty()) {
    // Conflicts are replaced all or none, so replaced > 0 tells which heading applies.
    text += report.replaced > 0 ? "\n\nErsetzt:" : "\n\nBeibehalten:";
    for (std::size_t i = 0; i < report.conflicts.size() && i < kListed; ++i) {
      text += "\n" + conflictLine(report.conflicts[i]);
    }
    if (report.conflicts.size() > kListed) {
      text += "\n… und " + std::to_string(report.conflicts.size() - kListed) + " weitere";
    }
  }
  if (!report.refused.empty()) {
    text += "\n\nAbgewiesen:";
    for (std::size_t i = 0; i < report.refused.size() && i < kListed; ++i) {
      text += "\nZeile " + std::to_string(report.refused[i].line) + ": " + report.refused[i].reason;
    }
    if (report.refused.size() > kListed) {
      text += "\n… und " + std::to_string(report.refused.size() - kListed) + " weitere";
    }
  }
  return text;
}

std::string conflictQuestion(const std::vector<DrawConflict>& conflicts) {
  constexpr std::size_t kListed = 10;
  // Singular and plural texts for one or several conflicts; at most kListed of them are listed
  // before the question.
  std::string text = conflicts.size() == 1
                         ? std::string(
                               "Die Datei nennt für eine gespeicherte Ziehung andere "
                               "Zahlen:\n")
                         : "Die Datei nennt für " + std::to_string(conflicts.size()) +
                               " gespeicherte Ziehungen andere Zahlen:\n";
  for (std::size_t i = 0; i < conflicts.size() && i < kListed; ++i) {
    text += "\n" + conflictLine(conflicts[i]);
  }
  if (conflicts.size() > kListed) {
    text += "\n… und " + std::to_string(conflicts.size() - kListed) + " weitere";
  }
  return text + (conflicts.size() == 1
                     ? "\n\nDie gespeicherte Ziehung durch die der Datei ersetzen?"
                     : "\n\nDie gespeicherten Ziehungen durch die der Datei ersetzen?");
}

std::optional<ImportReport> importDrawsWithDialog(const std::string& drawFile, double& workingDate,
                                                  DateField& chosenDate, UserInteraction& ui,
                                                  Clock& clock) {
  const auto chosen = ui.openFile({kDrawCsvFilter, "csv", "", ""});
  // A cancelled file choice returns nothing and touches neither file.
  if (!chosen) return std::nullopt;
  ImportReport report;
  {
    // The busy cursor covers the reading, the conflict question and the write, and ends before the
    // history is read back.
    const BusyCursor busy(ui);
    report = importDrawCsvFile(
        drawFile, chosen->path, clock.today(), [&ui](const std::vector<DrawConflict>& conflicts) {
          return ui.askYesNo("Ziehungen importieren", conflictQuestion(conflicts));
        });
  }
  // As after an entry, the newest stored draw is the one to show.
  if (!fileExists(drawFile)) return report;
  // Read without the lock, as the file stands now; a cut file throws here after the import has
  // been done.
  const std::vector<DrawRecord> records = readDrawFile(drawFile);
  if (!records.empty()) {
    requireShowableDate(records.back(), records.size() - 1);
    workingDate = records.back().date;
    chosenDate.setDate(workingDate);
  }
  return report;
}

}  // namespace lotto
