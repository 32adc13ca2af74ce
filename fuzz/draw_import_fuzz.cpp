// Any text offered for import is parsed into valid draws and refused lines, and merges
// into a history without losing a stored draw; nothing else may happen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "draws/draw_import.h"
#include "platform/dates.h"

namespace {

// Makes a stored record with seven bytes first..first+6 and a last byte of 4; with first 30 the
// bytes are 30..36, inside 1..45.
lotto::DrawRecord draw(int year, int month, int day, std::uint8_t first) {
  lotto::DrawRecord record;
  record.date = lotto::dayNumber(year, month, day);
  for (std::uint8_t i = 0; i < 7; ++i) record.bytes[i] = static_cast<std::uint8_t>(first + i);
  record.bytes[7] = 4;
  return record;
}

void check(bool holds) {
  // Traps instead of asserting, so a broken rule stops the fuzzer whatever the build settings are.
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double today = lotto::dayNumber(2026, 12, 9);
  const lotto::ParsedDrawCsv parsed = lotto::parseDrawCsv(text, today);

  // The line numbers of the accepted draws must rise strictly from above zero.
  int previous = 0;
  std::vector<double> dates;
  for (const lotto::ImportedDraw& imported : parsed.draws) {
    check(imported.line > previous);
    previous = imported.line;
    check(lotto::isValidDraw(imported.record));
    // Accepted dates must be showable and not later than the fixed today.
    check(lotto::isShowableDate(imported.record.date) && imported.record.date <= today);
    check(imported.record.spare() == lotto::kImportedSpareByte);
    dates.push_back(imported.record.date);
  }
  // After sorting, no equal neighbours means no date was accepted twice.
  std::sort(dates.begin(), dates.end());
  check(std::adjacent_find(dates.begin(), dates.end()) == dates.end());
  previous = 0;
  for (const lotto::RefusedLine& refused : parsed.refused) {
    // Refused lines also rise strictly and each has a reason, and no line number may be both
    // refused and accepted.
    check(refused.line > previous && !refused.reason.empty());
    previous = refused.line;
    check(std::none_of(parsed.draws.begin(), parsed.draws.end(),
                       [&](const lotto::ImportedDraw& d) { return d.line == refused.line; }));
  }

  // Three stored draws in date order, all before today, which every merge must keep.
  const std::vector<lotto::DrawRecord> history = {draw(1986, 9, 7, 1), draw(2020, 1, 5, 10),
                                                  draw(2025, 1, 8, 30)};
  // Both policies run on the same parse. Each parsed draw must end up as exactly one of added,
  // present or conflict.
  for (const bool replace : {false, true}) {
    const lotto::MergedHistory merged = mergeImportedDraws(
        history, parsed, replace ? lotto::replaceStoredDraws : lotto::keepStoredDraws);
    const lotto::ImportReport& report = merged.report;
    check(report.added + report.present + static_cast<int>(report.conflicts.size()) ==
          static_cast<int>(parsed.draws.size()));
    // Only the replacing policy replaces, and then it replaces every conflict; keeping replaces
    // none.
    check(report.replaced == (replace ? static_cast<int>(report.conflicts.size()) : 0));
    // Only added draws make the history longer; a replaced draw keeps its place.
    check(merged.records.size() == history.size() + static_cast<std::size_t>(report.added));
    check(std::is_sorted(merged.records.begin(), merged.records.end(),
                         [](const auto& a, const auto& b) { return a.date < b.date; }));
    // Every stored date is still there with its spare byte; kept, the draw is unchanged.
    for (const lotto::DrawRecord& stored : history) {
      check(std::any_of(merged.records.begin(), merged.records.end(), [&](const auto& r) {
        return r.date == stored.date && r.spare() == stored.spare() && (replace || r == stored);
      }));
    }
  }
  return 0;
}
