/*
 * Implements the number dialog's behaviour. Every change of a box's checked state goes through
 * setChecked, which runs clickHandling only when the state really changes. clickHandling steps a
 * checked box's weight by one, up or down as stepDown says, and unchecks a box whose weight
 * reaches 0. The random pick relies on pickFrom and pickedNumbers, which randomPick and timerTick
 * share. editTip switches the dialog into tip editing for one modal showing.
 */
#include "generator/number_dialog.h"

#include "generator/weight_list.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/file_io.h"

namespace lotto {

NumberDialog::NumberDialog(RandomGenerator& random, UserInteraction& ui, Clock& clock,
                           const std::string& folder)
    : random_(random), ui_(ui), clock_(clock), folder_(folder) {
  randomPickButton.visible = false;
  randomPickButton.caption = "&Zufall";
  computeButton.caption = "&Rechnen";
}

void NumberDialog::setChecked(int n, bool checked) {
  if (box(n).checked == checked) return;
  // The state is set before the handling runs, because the handling steps the weight only for a
  // checked box.
  boxOf(n).checked = checked;
  clickHandling(n);
}

void NumberDialog::clickBox(int n) {
  // Only checking a seventh number is refused; unchecking always goes through.
  if (editingTip_ && !box(n).checked && checkedCount() >= TipGrid::kNumbers) {
    statusText = "Ein Tipp hat sechs Zahlen: wählen Sie zuerst eine ab, bevor Sie die " +
                 std::to_string(n) + " wählen";
    return;
  }
  setChecked(n, !box(n).checked);
}

int NumberDialog::checkedCount() const {
  int count = 0;
  for (const NumberBox& b : boxes_) count += b.checked ? 1 : 0;
  return count;
}

void NumberDialog::clickHandling(int n) {
  NumberBox& b = boxOf(n);
  const int step = stepDown ? -1 : 1;
  bool converted = true;
  // The weight goes through 64 bits so that stepping past the int32 limits cannot overflow.
  // Example: a checked box at "3" becomes "4", or "2" with stepDown.
  if (b.checked) {
    if (const auto weight = tryToInteger(b.weight)) {
      b.weight = std::to_string(static_cast<std::int64_t>(*weight) + step);
    } else {
      converted = false;
    }
  }
  if (converted) {
    if (const auto weight = tryToInteger(b.weight)) {
      if (*weight < 0) b.weight = "0";
    } else {
      converted = false;
    }
  }
  // Weight text that is not a number also ends as "0".
  if (!converted) b.weight = "0";
  // Unchecking runs the handling again on the now unchecked box, which steps nothing and finds
  // "0", so the recursion stops there. Example: a right-button release on a checked box at "1"
  // gives "0" and unchecks it.
  if (b.weight == "0") setChecked(n, false);
  showHints = true;
  statusText = statusOf(n);
}

std::string NumberDialog::statusOf(int n) const {
  return "Die Zahl " + std::to_string(n) + " geht mit der Gewichtung " + box(n).weight +
         " in die Berechnung ein";
}

void NumberDialog::releaseOverBox(int n, bool rightButton) {
  if (!rightButton) {
    stepDown = false;
    return;
  }
  // stepDown stays set after this, so later clicks also step down until another button is
  // released.
  stepDown = true;
  clickHandling(n);
}

void NumberDialog::resetColours() {
  for (NumberBox& b : boxes_) b.background = Colour::InfoBackground;
}

void NumberDialog::uncheckAllAndResetColours() {
  for (int n = 1; n <= kNumbers; ++n) setChecked(n, false);
  resetColours();
}

FileDialogSpec NumberDialog::weightListDialog() const {
  return {kWeightListFilter, kWeightListExtension, compactDate(clock_.today()) + ".blw", folder_};
}

void NumberDialog::saveWeightList() {
  const auto chosen = ui_.saveFile(weightListDialog());
  if (!chosen) return;
  std::array<std::string, 45> lines;
  for (int n = 1; n <= kNumbers; ++n) {
    NumberBox& b = boxOf(n);
    if (!b.checked) continue;
    // An empty weight of a checked box is saved as "1" and kept in the box; unchecked numbers
    // leave their line empty.
    if (b.weight.empty()) b.weight = "1";
    lines[static_cast<std::size_t>(n - 1)] = b.weight;
  }
  saveChosenFile(chosen->path, formatWeightList(lines));
}

void NumberDialog::loadWeightList() {
  const auto chosen = ui_.openFile(weightListDialog());
  if (!chosen) return;
  // Refused input changes no box.
  const std::array<std::string, 45> lines = parseWeightList(readWholeFile(chosen->path));
  for (int n = 1; n <= kNumbers; ++n) {
    const std::string& line = lines[static_cast<std::size_t>(n - 1)];
    if (!line.empty()) {
      // The box is checked before the weight is set, so the file's weight overwrites the step the
      // handling makes.
      setChecked(n, true);
      setWeight(n, line);
    } else {
      setChecked(n, false);
      setWeight(n, "1");
    }
  }
}

void NumberDialog::randomPick() {
  // Example with six to pick: the first press starts the timer, the next five raise pickFrom to 6,
  // and the seventh, with pickFrom at 6, stops the timer with all six fixed.
  if (timerRunning && pickFrom >= numbersToPick) {
    timerRunning = false;
    randomPickButton.caption = "Zufall";
    pickFrom = 1;
  } else if (timerRunning) {
    ++pickFrom;
  } else {
    timerRunning = true;
    uncheckAllAndResetColours();
    pickedNumbers.fill(0);
    pickFrom = 1;
  }
}

void NumberDialog::timerTick() {
  randomPickButton.caption = std::to_string(pickFrom) + " Stopp";
  // Rebuilt on every tick: positions before pickFrom are re-checked as they were, and the others
  // are drawn anew.
  uncheckAllAndResetColours();
  for (std::int32_t i = 1; i <= pickFrom - 1; ++i) {
    const std::int32_t n = pickedNumbers[static_cast<std::size_t>(i)];
    // Skips a stored value that names no box, such as the zeros left by a fresh start.
    if (n < 1 || n > kNumbers) continue;
    setChecked(n, true);
    boxOf(n).background = Colour::Yellow;
  }
  for (std::int32_t i = pickFrom; i <= numbersToPick;) {
    const std::int32_t a = random_.next(45) + 1;
    pickedNumbers[static_cast<std::size_t>(i)] = a;
    // A number already checked is stored, but i does not move, so the same position is drawn
    // again. numbersToPick must stay within the 26 positions of pickedNumbers.
    if (box(a).checked) continue;  // drawn again for the same place
    setChecked(a, true);
    boxOf(a).background = Colour::Yellow;
    ++i;
  }
}

void NumberDialog::onClose() {
  // Resets the pick state so the next "&Zufall" press starts a fresh pick.
  timerRunning = false;
  randomPickButton.caption = "Zufall";
  pickFrom = 1;
}

void NumberDialog::openForGenerator() {
  caption = kGeneratorCaption;
  // stepDown is cleared so that weights set through the click handling step up.
  stepDown = false;
  editingTip_ = false;
}

void NumberDialog::editTip(TipGrid& tips, int tip) {
  caption = std::to_string(tip) + ". Tipp";
  stepDown = false;
  computeButton.visible = false;
  randomPickButton.visible = true;
  numbersToPick = 6;
  uncheckAllAndResetColours();
  for (int index = 1; index <= TipGrid::kNumbers; ++index) {
    const auto n = tryToInteger(tips.text(tip, index));
    // Stops at the first field that names no box; later fields are not read.
    if (!n || *n < 1 || *n > kNumbers) break;  // a text that names no box
    setChecked(*n, true);
    boxOf(*n).background = Colour::Yellow;
  }
  // The buttons come back however the dialog ends.
  editingTip_ = true;
  // The destructor restores the generator layout on every way out, including a cancelled dialog.
  struct Restore {
    NumberDialog& form;
    ~Restore() {
      form.editingTip_ = false;
      form.computeButton.visible = true;
      form.randomPickButton.visible = false;
      form.resetColours();
    }
  } restore{*this};
  if (ui_.showModal(*this) != ModalResult::Ok) return;
  int index = 1;
  // Writes the checked numbers in ascending order, at most TipGrid::kNumbers of them.
  for (int n = 1; n <= kNumbers && index <= TipGrid::kNumbers; ++n) {
    if (box(n).checked) tips.setText(tip, index++, std::to_string(n));
  }
  // Fewer numbers than fields: no number of the old row stays behind.
  for (; index <= TipGrid::kNumbers; ++index) tips.setText(tip, index, "");
}

}  // namespace lotto
