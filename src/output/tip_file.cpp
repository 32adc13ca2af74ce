/*
 * Writes and reads the tips as files. A tip file holds one CRLF-ended line "n,n,n,n,n,n" for each
 * tip whose first number is filled, and the portal export wraps the same tips, two digits each, in
 * XML. tipFileLines splits bytes into at most one line per tip of six fields, which
 * fillFromTipFile copies into the grid and tipsOfTipFile checks tip by tip. Saving by dialog or
 * automatically names the file by the next draw date, and loading reads the file before the grid
 * is cleared.
 */
#include "output/tip_file.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "draws/draw_days.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/text_safety.h"

namespace lotto {
namespace {

// The field text before the first comma, and the rest after it; without a comma the text
// is empty and the rest stays.
std::string_view takeField(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return {};
  const std::string_view field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return field;
}

}  // namespace

std::string tipFileName(double date) {
  return compactDate(date) + ".blt";
}

std::string tipFileContent(const TipGrid& tips) {
  std::string content;
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    // A tip with an empty first number is skipped; the other cells of a written tip are copied as
    // they stand.
    if (tips.text(tip, 1).empty()) continue;
    for (int index = 1; index <= 5; ++index) content += tips.text(tip, index) + ",";
    content += tips.text(tip, 6) + "\r\n";
  }
  return content;
}

std::string portalExportContent(const TipGrid& tips) {
  std::string content =
      "<oelg>\r\n<versionsNr>4.0</versionsNr>\r\n<wsArt>47</wsArt>\r\n<tnDauer>1</tnDauer>\r\n"
      "<schein>\r\n";
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    if (tips.text(tip, 1).empty()) continue;
    content += "<lottoTipp>";
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      char number[16];
      // "%.2d" pads to two digits: 7 is written "07".
      std::snprintf(number, sizeof number, "%.2d", toInteger(tips.text(tip, index)));
      if (index > 1) content += ",";
      content += number;
    }
    content += "</lottoTipp>\r\n";
  }
  return content + "</schein>\r\n</oelg>\r\n";
}

std::vector<std::array<std::string_view, 6>> tipFileLines(std::string_view bytes) {
  std::vector<std::array<std::string_view, 6>> lines;
  // Lines past the grid's number of tips are ignored. A final line break leaves no empty last
  // line, but an empty line inside the file counts as a tip.
  while (!bytes.empty() && lines.size() < static_cast<std::size_t>(TipGrid::kTips)) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    // One trailing carriage return is dropped, so CRLF and LF files read alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::array<std::string_view, 6> fields;
    // A line with too few commas gets empty fields before the last: "1,2,3" gives "1", "2", three
    // empty fields and "3" as number 6.
    for (std::size_t index = 0; index < 5; ++index) fields[index] = takeField(line);
    fields[5] = line;
    lines.push_back(fields);
  }
  return lines;
}

void fillFromTipFile(TipGrid& tips, std::string_view bytes) {
  const auto lines = tipFileLines(bytes);
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    const auto row = static_cast<std::size_t>(tip - 1);
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      // Rows the file does not reach are cleared.
      tips.setText(tip, index,
                   row < lines.size() ? lines[row][static_cast<std::size_t>(index - 1)] : "");
    }
  }
}

std::vector<TipOfFile> tipsOfTipFile(std::string_view bytes) {
  std::vector<TipOfFile> tips;
  for (const auto& fields : tipFileLines(bytes)) {
    TipOfFile tip;
    tip.tip = static_cast<int>(tips.size()) + 1;
    Tip numbers{};
    std::array<bool, 46> seen{};
    // An all-empty line is reported as such and its fields are not checked.
    if (std::all_of(fields.begin(), fields.end(),
                    [](std::string_view field) { return field.empty(); })) {
      tip.problem = "leere Zeile";
    }
    // Checking stops at the first problem, so each tip reports only one.
    for (std::size_t index = 0; index < fields.size() && tip.problem.empty(); ++index) {
      const std::string clean = cleanTipText(fields[index]);
      const std::string which = "Zahl " + std::to_string(index + 1);
      if (fields[index].empty()) {
        tip.problem = which + " fehlt";
      } else if (clean.empty()) {
        tip.problem = which + " ist keine Zahl von 1 bis 45: " + printableExcerpt(fields[index]);
      } else {
        numbers[index] = toInteger(clean);
        const auto at = static_cast<std::size_t>(numbers[index]);
        if (seen[at]) tip.problem = "die Zahl " + clean + " steht mehrfach";
        seen[at] = true;
      }
    }
    // Numbers are kept only for a tip without a problem; `tip.tip` is its line's position in the
    // file.
    if (tip.problem.empty()) tip.numbers = numbers;
    tips.push_back(std::move(tip));
  }
  return tips;
}

std::optional<SavedTipFile> saveTipsWithDialog(const TipFileParts& parts) {
  parts.tips.requireNoRepeatedNumbers("gespeichert");
  const double date = nextDrawForTips(parts.drawOnShow, parts.clock.today());
  const auto chosen =
      parts.ui.saveFile({kTipFileSaveFilter, kTipFileExtension, tipFileName(date), ""});
  if (!chosen) return std::nullopt;
  // Type index 2 chooses the portal export; any other index writes the tip file.
  const bool exported = chosen->typeIndex == 2;
  saveChosenFile(chosen->path,
                 exported ? portalExportContent(parts.tips) : tipFileContent(parts.tips));
  return SavedTipFile{chosen->path, exported};
}

std::string readTipFileBytes(const std::string& path) {
  // The size is checked before reading, so a file over the limit is never read in.
  if (fileSize(path) > kLargestTipFile) {
    throw AppError("Die Datei " + path + " ist größer als 1 MiB und ist keine Tippdatei.");
  }
  return readWholeFile(path);
}

std::optional<std::string> loadTipsWithDialog(const TipFileParts& parts,
                                              const std::function<void()>& clearing) {
  const auto chosen = parts.ui.openFile({kTipFileLoadFilter, kTipFileExtension, "", ""});
  if (!chosen) return std::nullopt;
  // The file is read before the grid is cleared: a file that cannot be read, or that is
  // no tip file, costs no tip.
  const std::string bytes = readTipFileBytes(chosen->path);
  clearing();
  fillFromTipFile(parts.tips, bytes);
  return chosen->path;
}

std::string saveTipsAutomatically(const TipFileParts& parts) {
  parts.tips.requireNoRepeatedNumbers("gespeichert");
  const std::string folder = parts.home + kTipFolder;
  createFolderIfMissing(folder);
  const double date = nextDrawForTips(parts.drawOnShow, parts.clock.today());
  std::string path = folder + "/" + tipFileName(date);
  // A file for the same draw date is replaced.
  replaceFileAtomically(path, tipFileContent(parts.tips));
  return path;
}

}  // namespace lotto
