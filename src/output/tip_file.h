#pragma once
// The tip file (".blt"): one line per tip whose first field is filled, the six fields
// joined by commas, CR LF after each line. The portal export (".pcs") for the Win2Day
// portal: tagged lines with one "<lottoTipp>" per tip. Both are written whole or not at
// all: a failure leaves no part of a file and keeps an existing file of that name.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "controls/tip_grid.h"
#include "platform/clock.h"
#include "platform/user_interaction.h"
#include "prizes/tips.h"

namespace lotto {

inline constexpr const char* kTipFileSaveFilter = "Tippdatei|*.blt|Win2Day-Datei|*.pcs";
inline constexpr const char* kTipFileLoadFilter = "Tippdatei|*.blt";
inline constexpr const char* kTipFileExtension = "blt";
inline constexpr const char* kTipFolder = "Tipps";
// A tip file is a few hundred bytes; anything over this is no tip file.
inline constexpr std::size_t kLargestTipFile = std::size_t{1} << 20;

// "20240522.blt"
std::string tipFileName(double date);

std::string tipFileContent(const TipGrid& tips);
// Throws ConversionError for a tip whose first field is filled and another empty.
std::string portalExportContent(const TipGrid& tips);
// Splits the lines of a tip file into the twelve tips through the grid's cleaning rule;
// lines past the twelfth are not read, missing lines leave their tips empty. LF and CR LF
// end a line.
void fillFromTipFile(TipGrid& tips, std::string_view bytes);

// The bytes of a tip file; a file over kLargestTipFile is refused with AppError, a file that
// cannot be read with InOutError.
std::string readTipFileBytes(const std::string& path);

// A line of a tip file taken as one tip, as the command line reads it: the numbers when the
// line holds six different numbers 1..45, otherwise what is wrong ("Zahl 3 fehlt", "Zahl 2
// ist keine Zahl von 1 bis 45: x", "die Zahl 5 steht mehrfach", "leere Zeile").
struct TipOfFile {
  int tip = 0;  // the line, counted from 1
  std::optional<Tip> numbers;
  std::string problem;
};
// One entry per line the window would read (at most twelve), split as fillFromTipFile does.
std::vector<TipOfFile> tipsOfTipFile(std::string_view bytes);

struct TipFileParts {
  TipGrid& tips;
  double drawOnShow;  // the date of the draw on show: the files are named for the next one
  std::string home;   // the program folder, ending in '/'
  UserInteraction& ui;
  Clock& clock;
};

struct SavedTipFile {
  std::string path;
  bool exported = false;  // the portal's file type
};

// "Speichern des Tipps": the save dialog with both file types; the chosen type decides the
// content. Nothing when the user cancelled.
std::optional<SavedTipFile> saveTipsWithDialog(const TipFileParts& parts);
// "Laden des Tipps": the open dialog; a chosen file replaces the tips (the clearing of the
// unmarked rows first). Returns the file's path, nothing when the user cancelled. The
// caller then checks the tips.
std::optional<std::string> loadTipsWithDialog(const TipFileParts& parts,
                                              const std::function<void()>& clearing);
// The automatic save into the folder "Tipps" under the next draw date; returns the path.
std::string saveTipsAutomatically(const TipFileParts& parts);

}  // namespace lotto
