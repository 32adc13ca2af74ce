// The import of a CSV file of 10 MB made from the bundled history, into the bundled
// history, file reads and the write included. The figure that matters is the time per
// import: it must stay under a second.
//   - new draws: the history's numbers on every day of the 900 years before its first draw
//     (some 330,000 lines, half of them in the German form with ';'), all added, and the
//     draw file written whole with them;
//   - the history again and again: the first copy is stored already, every later line
//     repeats a date and is refused with its reason; nothing is written.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "draws/draw_file.h"
#include "draws/draw_import.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "support/fixtures.h"

namespace {

constexpr std::size_t kFileSize = 10U << 20;
const double kToday = lotto::dayNumber(2026, 12, 9);

std::string csvLine(const lotto::DrawRecord& numbers, double date, bool german) {
  const lotto::CivilDate day = lotto::civilDate(date);
  char text[64];
  if (german) {
    std::snprintf(text, sizeof text, "%02d.%02d.%04d;%d;%d;%d;%d;%d;%d;%d\r\n", day.day, day.month,
                  day.year, numbers.number(1), numbers.number(2), numbers.number(3),
                  numbers.number(4), numbers.number(5), numbers.number(6), numbers.zusatzzahl());
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d,%d,%d,%d,%d,%d,%d,%d\n", day.year, day.month,
                  day.day, numbers.number(1), numbers.number(2), numbers.number(3),
                  numbers.number(4), numbers.number(5), numbers.number(6), numbers.zusatzzahl());
  }
  return text;
}

// Lines ending on the day before the first stored draw, one a day, up to 10 MB.
std::string newDrawsCsv(const std::vector<lotto::DrawRecord>& history) {
  std::vector<std::string> lines;
  std::size_t size = 0;
  double date = history.front().date - 1;
  for (std::size_t i = 0; size < kFileSize; ++i, date -= 1) {
    lines.push_back(csvLine(history[i % history.size()], date, i % 2 == 1));
    size += lines.back().size();
  }
  std::string text = "date,n1,n2,n3,n4,n5,n6,zusatzzahl\n";
  text.reserve(size + text.size());
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) text += *line;
  return text;
}

std::string repeatedHistoryCsv() {
  const std::string bundled = lotto::readWholeFile(lotto::testing::historyCsvPath());
  std::string text;
  text.reserve(kFileSize + bundled.size());
  while (text.size() < kFileSize) text += bundled;
  return text;
}

void importCsv(benchmark::State& state, const std::string& csv, bool rewrites) {
  lotto::testing::TempDir dir;
  const std::string drawFile = dir.file(lotto::kDrawFileName);
  const std::string csvFile = dir.file("ziehungen.csv");
  const std::vector<lotto::DrawRecord> history = lotto::testing::realHistory();
  lotto::replaceFileAtomically(csvFile, csv);
  lotto::writeDrawFile(drawFile, history);
  lotto::ImportReport report;
  for (auto _ : state) {
    report = lotto::importDrawCsvFile(drawFile, csvFile, kToday, lotto::keepStoredDraws);
    benchmark::DoNotOptimize(report.added);
    if (rewrites) {
      state.PauseTiming();
      lotto::writeDrawFile(drawFile, history);
      state.ResumeTiming();
    }
  }
  state.counters["MB"] = static_cast<double>(csv.size()) / (1 << 20);
  state.counters["neu"] = report.added;
  state.counters["vorhanden"] = report.present;
  state.counters["abgewiesen"] = static_cast<double>(report.refused.size());
}

void importNewDraws(benchmark::State& state) {
  importCsv(state, newDrawsCsv(lotto::testing::realHistory()), true);
}

void importRepeatedHistory(benchmark::State& state) {
  importCsv(state, repeatedHistoryCsv(), false);
}

void parseNewDraws(benchmark::State& state) {
  const std::string csv = newDrawsCsv(lotto::testing::realHistory());
  for (auto _ : state) {
    const lotto::ParsedDrawCsv parsed = lotto::parseDrawCsv(csv, kToday);
    benchmark::DoNotOptimize(parsed.draws.data());
  }
}

BENCHMARK(importNewDraws)->Name("Import 10 MB neue Ziehungen")->Unit(benchmark::kMillisecond);
BENCHMARK(importRepeatedHistory)
    ->Name("Import 10 MB wiederholter Verlauf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseNewDraws)->Name("Nur Lesen 10 MB neue Ziehungen")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
