/*
 * Prints the tips as crosses on the paper slip. printSlip refuses repeated numbers, presets the
 * settings dialog from the remembered offsets and paper, today's weekday and the number of filled
 * tips, and shows it. After OK it stores the offsets and the paper's sheet size back, and slipPage
 * lays out the tip crosses, the day and Joker marks and the optional picture for the preview. The
 * dialog's cost label follows its day and Joker boxes through setChecked and updateCost.
 */
#include "output/slip.h"

#include "output/slip_layout.h"
#include "platform/dates.h"
#include "platform/german.h"

namespace lotto {
namespace {

// The cross at `at` from the slip's origin, which lies at (left, top) on the page.
ReportText cross(std::string name, SlipPoint at, int left, int top) {
  ReportText text;
  text.name = std::move(name);
  text.x = left + at.x;
  text.y = top + at.y;
  text.text = "x";
  return text;
}

}  // namespace

// Cents from tips and Jokers, doubled for both days: 3 tips, one Joker and both days give (360 +
// 150) × 2 = 1020 cents; one day gives 510; no day gives 0.
std::string slipCost(int tips, bool sunday, bool wednesday, int jokers) {
  long long cents = 120LL * tips + 150LL * jokers;
  if (sunday && wednesday) cents *= 2;
  if (!sunday && !wednesday) cents = 0;
  return formatMoney(cents);
}

SlipSettingsDialog::SlipSettingsDialog() {
  updateCost();
}

void SlipSettingsDialog::setChecked(CheckBox& box, bool checked) {
  // An unchanged box does nothing, and the picture box leaves the cost alone.
  if (box.checked == checked) return;
  box.checked = checked;
  if (&box != &showPicture) updateCost();
}

int SlipSettingsDialog::jokers() const {
  return (joker1.checked ? 1 : 0) + (joker2.checked ? 1 : 0) + (joker3.checked ? 1 : 0);
}

void SlipSettingsDialog::updateCost() {
  cost.caption = slipCost(tipCount, sunday.checked, wednesday.checked, jokers());
}

ReportPage slipPage(const TipGrid& tips, int slipTop, int slipLeft,
                    const SlipSettingsDialog& settings, const SlipPrinting& size,
                    const std::string& picturePath) {
  ReportPage page;
  page.sheetWidthMm = size.sheetWidthMm;
  page.sheetHeightMm = size.sheetHeightMm;
  page.landscape = size.landscape;

  // Tip 1 always takes box 0. Every later tip whose first number is filled takes the next box, so
  // empty tips leave no gap: with tips 1, 3 and 4 filled, tip 3 goes to box 1 and tip 4 to box 2.
  int nextBox = 1;
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    int box = 0;
    if (tip > 1) {
      if (tips.text(tip, 1).empty()) continue;  // no box, no crosses
      box = nextBox++;
    }
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      const std::string& text = tips.text(tip, index);
      if (text.empty()) continue;
      const int n = std::stoi(text);  // the grid holds 1..45 or nothing
      page.texts.push_back(cross("Tipp " + std::to_string(tip) + ": " + text, numberCross(box, n),
                                 slipLeft, slipTop));
    }
  }

  const bool sunday = settings.sunday.checked;
  const bool wednesday = settings.wednesday.checked;
  const auto mark = [&](const SlipMark& at) {
    page.texts.push_back(cross(at.name, at.cross, slipLeft, slipTop));
  };
  // One day alone is marked by kOneDayMark, both days by kBothDaysMark, and no day by neither.
  if (sunday != wednesday) mark(kOneDayMark);
  if (sunday && wednesday) mark(kBothDaysMark);
  // In the order of kJokerMarks: Joker 3, Joker 2, Joker, and the last mark only when no Joker is
  // chosen.
  const bool jokers[] = {settings.joker3.checked, settings.joker2.checked, settings.joker1.checked,
                         settings.jokers() == 0};
  for (std::size_t i = 0; i < kJokerMarks.size(); ++i) {
    if (jokers[i]) mark(kJokerMarks[i]);
  }

  // The picture moves with the offsets, so that its boxes stand where the crosses go.
  if (settings.showPicture.checked && !picturePath.empty()) {
    page.picture =
        ReportPicture{picturePath, slipLeft + kSlipPictureArea.x, slipTop + kSlipPictureArea.y,
                      kSlipPictureArea.width, kSlipPictureArea.height};
  }
  return page;
}

ReportOutcome printSlip(const SlipParts& parts) {
  parts.tips.requireNoRepeatedNumbers("gedruckt");
  SlipSettingsDialog& dialog = parts.settings;
  dialog.topOffset.setValue(parts.printing.slipTop);
  dialog.leftOffset.setValue(parts.printing.slipLeft);
  // The next draw: from Thursday to Saturday the Sunday, from Sunday to Wednesday the
  // Wednesday.
  const int weekday = dayOfWeek(parts.clock.today());
  const bool toSunday = weekday >= 5;
  dialog.setChecked(dialog.sunday, toSunday);
  dialog.setChecked(dialog.wednesday, !toSunday);
  dialog.tipCount = 0;
  dialog.tipCount = parts.tips.filledTipCount();
  // Setting tipCount directly recomputes nothing, so the cost is brought up to date here.
  dialog.updateCost();
  dialog.paperFormat = parts.printing.paperFormat;
  if (parts.ui.showModal(dialog) != ModalResult::Ok) return ReportOutcome::Closed;

  parts.printing.paperFormat = dialog.paperFormat;
  // An index outside the formats, such as -1 for none, keeps the last sheet size and orientation.
  if (parts.printing.paperFormat >= 0 &&
      parts.printing.paperFormat < static_cast<int>(kPaperFormats.size())) {
    const PaperFormat& paper = kPaperFormats[static_cast<std::size_t>(parts.printing.paperFormat)];
    parts.printing.landscape = paper.landscape;
    // The sheet is stored upright with the landscape flag: "A4 Quer" (297 by 210, landscape) gives
    // a sheet 210 wide and 297 high.
    parts.printing.sheetWidthMm = paper.landscape ? paper.heightMm : paper.widthMm;
    parts.printing.sheetHeightMm = paper.landscape ? paper.widthMm : paper.heightMm;
  }
  parts.printing.slipTop = dialog.topOffset.value();
  parts.printing.slipLeft = dialog.leftOffset.value();
  // The picture is passed only when its box is checked and the file exists; otherwise slipPage
  // gets an empty path and adds none.
  const std::string picture =
      dialog.showPicture.checked && fileExists(parts.picturePath) ? parts.picturePath : "";
  return parts.report.preview(slipPage(parts.tips, parts.printing.slipTop, parts.printing.slipLeft,
                                       dialog, parts.printing, picture));
}

}  // namespace lotto
