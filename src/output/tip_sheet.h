#pragma once
// The text tip sheet "Tipp.txt" in the program folder: a title with the next draw date,
// a line of tildes, an empty line and one line per tip, opened in the desktop's program for
// text files. Written in UTF-8 without a byte-order mark, CR LF after every line.

#include <string>

#include "controls/tip_grid.h"
#include "platform/shell.h"

namespace lotto {

inline constexpr const char* kTipSheetName = "Tipp.txt";

// The sheet's lines for the next draw (nextDrawForTips of the draw on show and today).
// Throws ConversionError for a tip whose first field is filled and another empty.
std::string tipSheetContent(const TipGrid& tips, double drawOnShow, double today);

// "Tipp drucken" (printTipSheet): writes the sheet whole and opens it in the desktop's
// viewer; returns its path.
std::string showTipSheet(const TipGrid& tips, double drawOnShow, double today,
                         const std::string& home, Shell& shell);

}  // namespace lotto
