/*
 * Builds a plain text tip sheet for the next draw and writes it into the program folder.
 * showTipSheet runs the repeated-number check, replaces the file whole with what tipSheetContent
 * returns, and only then has the shell open it.
 */
#include "output/tip_sheet.h"

#include <cstdio>

#include "draws/draw_days.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "platform/german.h"

namespace lotto {

std::string tipSheetContent(const TipGrid& tips, double drawOnShow, double today) {
  const double next = nextDrawForTips(drawOnShow, today);
  const CivilDate d = civilDate(next);
  char date[32];
  // The year is cut to two digits and kept non-negative: 2024 gives 24, and year -5 gives 95.
  std::snprintf(date, sizeof date, "%02d.%02d.%02d", d.day, d.month, ((d.year % 100) + 100) % 100);
  std::string sheet = "Brunnholds Lotto-Tipp für " + longWeekdayName(dayOfWeek(next)) + " " + date +
                      "\r\n" + std::string(46, '~') + "\r\n\r\n";
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    if (tips.text(tip, 1).empty()) continue;
    char label[16];
    // Width two lines up the columns: tip 3 gives " 3. Tipp: ", and the numbers 7 and 12 give " 7
    // 12".
    std::snprintf(label, sizeof label, "%2d. Tipp: ", tip);
    std::string line = label;
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      char number[16];
      std::snprintf(number, sizeof number, "%2d", toInteger(tips.text(tip, index)));
      if (index > 1) line += "   ";
      line += number;
    }
    sheet += line + "\r\n";
  }
  return sheet;
}

std::string showTipSheet(const TipGrid& tips, double drawOnShow, double today,
                         const std::string& home, Shell& shell) {
  tips.requireNoRepeatedNumbers("gedruckt");
  std::string path = home + kTipSheetName;
  // The content is built before the call, so a ConversionError from tipSheetContent writes nothing
  // and leaves an existing sheet as it was.
  replaceFileAtomically(path, tipSheetContent(tips, drawOnShow, today));
  shell.openDocument(path);
  return path;
}

}  // namespace lotto
