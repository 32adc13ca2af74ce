/*
 * Handles typing a draw in and removing the draws of a date. enterDraw reads the draw file as a
 * snapshot and presets a DrawEntryDialog from the newest record or from today. After OK, mayStore
 * refuses the draw or asks the user; only then does enterDraw take the file's lock, check that the
 * snapshot still matches, and either append the draw or rewrite the whole history through
 * withDrawEntered. Every question here is asked with no lock held, so a file changed meanwhile
 * sends the loop back to ask again on its new contents. removeDrawsOf asks first and filters the
 * file as re-read under the lock.
 */
#include "draws/draw_entry.h"

#include <algorithm>

#include "draws/draw_file.h"
#include "draws/draw_on_show.h"
#include "platform/dates.h"
#include "platform/file_lock.h"
#include "platform/german.h"

namespace lotto {
namespace {

// Formats the six numbers and the Zusatzzahl for a question: 3, 7, 12, 25, 33, 41 with 9 give "3 7
// 12 25 33 41 Z:9".
std::string shownNumbers(const DrawRecord& record) {
  std::string text;
  for (int i = 1; i <= 6; ++i) text += std::to_string(record.number(i)) + " ";
  return text + "Z:" + std::to_string(record.zusatzzahl());
}

// What the entry asks before it stores: a draw that can be none is refused, one on another
// day than Wednesday or Sunday and one that replaces another stored draw take a yes.
bool mayStore(const DrawEntryDialog& dialog, const std::vector<DrawRecord>& records,
              UserInteraction& ui) {
  // A draw that can be none is refused outright, with no question.
  if (const auto problem = dialog.problem()) {
    ui.showError(*problem);
    return false;
  }
  const DrawRecord entered = dialog.enteredDraw();
  const int weekday = dayOfWeek(entered.date);
  // A day other than Wednesday or Sunday is stored only after a yes; a no ends the entry without
  // storing.
  if (weekday != kSunday && weekday != kWednesday &&
      !ui.askYesNo("Ziehung eingeben",
                   "Der " + formatShortDate(entered.date) + " ist ein " + longWeekdayName(weekday) +
                       ", kein Ziehungstag (Mittwoch oder Sonntag). Die Ziehung trotzdem "
                       "speichern?")) {
    return false;
  }
  // Every stored draw of the entered date is compared. With several of one date, the user is asked
  // for each one that differs, until one matches.
  for (const DrawRecord& stored : records) {
    if (stored.date != entered.date) continue;
    // The stored six are sorted and the entered spare byte is copied in, so neither the order of
    // the six nor the spare byte keeps an identical draw from matching.
    DrawRecord comparable = stored;
    std::sort(comparable.bytes.begin(), comparable.bytes.begin() + 6);
    comparable.bytes[7] = entered.bytes[7];
    // Nothing is written then, and enterDraw still moves chosenDate to the newest stored draw.
    if (comparable == entered) return false;  // stored already as it is
    if (!ui.askYesNo("Ziehung eingeben", "Am " + formatDrawDate(entered.date) +
                                             " ist schon die Ziehung " + shownNumbers(stored) +
                                             " gespeichert. Durch " + shownNumbers(entered) +
                                             " ersetzen?")) {
      return false;
    }
  }
  return true;
}

Spinner numberSpinner() {
  return Spinner(1, 45, 45);
}

}  // namespace

DrawEntryDialog::DrawEntryDialog()
    : date(dayNumber(100, 1, 1), 0), numbers{numberSpinner(), numberSpinner(), numberSpinner(),
                                             numberSpinner(), numberSpinner(), numberSpinner(),
                                             numberSpinner()} {}

void DrawEntryDialog::presetFrom(const DrawRecord& newest) {
  date.setDate(newest.date);
  for (std::size_t i = 0; i < 7; ++i) numbers[i].setValue(newest.bytes[i]);
  spare.setValue(newest.spare());
  spareVisible = false;
}

void DrawEntryDialog::presetEmpty(double today) {
  date.setDate(today);
  for (Spinner& number : numbers) number.setValue(45);
  spare.setValue(10);
  spareVisible = false;
}

// Spinners 33 7 41 3 25 12 and 9 give the bytes 3 7 12 25 33 41, then 9, then the spare value;
// only the first six are sorted, so the Zusatzzahl stays at index 6.
DrawRecord DrawEntryDialog::enteredDraw() const {
  DrawRecord record;
  record.date = date.date();
  for (std::size_t i = 0; i < 7; ++i)
    record.bytes[i] = static_cast<std::uint8_t>(numbers[i].value());
  record.bytes[7] = static_cast<std::uint8_t>(spare.value());
  std::sort(record.bytes.begin(), record.bytes.begin() + 6);
  return record;
}

std::optional<std::string> DrawEntryDialog::problem() const {
  const DrawRecord entered = enteredDraw();
  if (const auto problem = drawProblem(drawNumbersOf(entered))) {
    return "Die Ziehung kann nicht gespeichert werden: " + *problem + ".";
  }
  // Both dates pass through roundToDay; enterDraw sets latestDate to today before the dialog
  // opens.
  if (roundToDay(entered.date) > roundToDay(latestDate)) {
    return "Die Ziehung kann nicht gespeichert werden: der " + formatShortDate(entered.date) +
           " liegt nach dem heutigen Tag.";
  }
  return std::nullopt;
}

// Expects records in ascending date order. The entered draw goes before the first record of its
// date or later, and every record of its date is left out. With dates 10, 13, 17, entering 13
// gives 10, new, 17; entering 20 writes nothing in the loop, and the end appends it.
std::vector<DrawRecord> withDrawEntered(const std::vector<DrawRecord>& records,
                                        const DrawRecord& entered) {
  std::vector<DrawRecord> result;
  result.reserve(records.size() + 1);
  bool written = false;
  for (const DrawRecord& record : records) {
    if (!written && record.date >= entered.date) {
      result.push_back(entered);
      written = true;
    }
    if (record.date != entered.date) result.push_back(record);
  }
  if (!written) result.push_back(entered);
  return result;
}

std::vector<DrawRecord> withoutDrawsOf(const std::vector<DrawRecord>& records, double date) {
  std::vector<DrawRecord> result;
  result.reserve(records.size());
  std::copy_if(records.begin(), records.end(), std::back_inserter(result),
               [date](const DrawRecord& record) { return record.date != date; });
  return result;
}

void enterDraw(const std::string& drawFile, double& workingDate, DateField& chosenDate,
               UserInteraction& ui, Clock& clock) {
  // A missing file throws here (missingIsEmpty stays false), and so does a cut one, before the
  // dialog opens.
  DrawFileSnapshot read = readDrawFileForChange(drawFile);

  DrawEntryDialog dialog;
  if (read.records.empty()) {
    dialog.presetEmpty(clock.today());
  } else {
    // The dialog shows the newest draw's date, so it must be one.
    requireShowableDate(read.records.back(), read.records.size() - 1);
    workingDate = read.records.back().date;
    dialog.presetFrom(read.records.back());
  }

  dialog.latestDate = clock.today();
  bool stored = false;
  if (ui.showModal(dialog) == ModalResult::Ok) {
    // mayStore runs in the loop condition before the lock is taken, so its questions are never
    // asked under the lock; each attempt's lock is released at the end of its pass.
    for (int attempt = 1; !stored && mayStore(dialog, read.records, ui); ++attempt) {
      const FileLock lock = lockDrawFile(drawFile);
      if (!unchangedSince(read, drawFile)) {
        // Another program changed the history while the user was asked: the questions
        // are asked again on what it holds now.
        if (attempt == kDrawFileChangeAttempts) throw FileBusyError(kDrawFileBusyText);
        read = readDrawFileForChange(drawFile);
        // An emptied history leaves workingDate as it was; the read.records.empty() test below
        // then makes the draw an append.
        if (!read.records.empty()) {
          requireShowableDate(read.records.back(), read.records.size() - 1);
          workingDate = read.records.back().date;
        }
        continue;
      }
      const DrawRecord entered = dialog.enteredDraw();
      // Only a draw after the newest stored day is appended. Any other date, including that day
      // itself, needs the whole file rewritten so the draw lands in order or replaces the one of
      // its date.
      if (read.records.empty() || entered.date > roundToDay(workingDate)) {
        // The newest draw goes to the end; the file keeps its order.
        appendDrawRecord(drawFile, entered);
        workingDate = entered.date;
      } else {
        const std::vector<DrawRecord> rewritten = withDrawEntered(read.records, entered);
        writeDrawFile(drawFile, rewritten);
        // The newest draw may still be the old last one, so workingDate is taken from the
        // rewritten list.
        workingDate = rewritten.back().date;
      }
      stored = true;
    }
  }
  // With an empty history and nothing stored, chosenDate stays as it was, since workingDate names
  // no stored draw then.
  if (stored || !read.records.empty()) chosenDate.setDate(workingDate);
}

void removeDrawsOf(const std::string& drawFile, double date, UserInteraction& ui) {
  readDrawFile(drawFile);  // a file that cannot be read whole fails before the question
  if (!ui.askYesNo("Ziehung löschen", "Ziehung vom " + formatDrawDate(date) + " löschen?")) return;
  BusyCursor busy(ui);
  // Removed from what the file holds now: the question named the date only.
  const FileLock lock = lockDrawFile(drawFile);
  // Reading again under the lock keeps the draws another program stored while the question was
  // open.
  writeDrawFile(drawFile, withoutDrawsOf(readDrawFile(drawFile), date));
}

}  // namespace lotto
