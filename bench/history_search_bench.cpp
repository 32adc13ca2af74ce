// "Tipps in DB suchen" for eight tips over the bundled history (3672 draws), file read
// included, without a stop: the figure that matters is under 5 ms a search.

#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "draws/draw_file.h"
#include "platform/dates.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "support/literal_search.h"

namespace {

// Builds the state every search starts from once, outside the timed loop: the bundled history in a
// temporary draw file, a fixed today and eight filled tips.
class SearchWindow {
 public:
  SearchWindow() {
    lotto::writeDrawFile(dir_.file(lotto::kDrawFileName), lotto::testing::realHistory());
    fakes.clock.todayValue = lotto::dayNumber(2026, 12, 9);
    form.onFirstShow();
    for (int tip = 1; tip <= 8; ++tip) {
      for (int index = 1; index <= 6; ++index) {
        // Tip t gets t, t+5, …, t+25, so tip 1 is 1 6 11 16 21 26 and tip 8 is 8 13 18 23 28 33,
        // six different numbers within 1..45.
        form.setTipField(tip, index, std::to_string(tip + 5 * (index - 1)));
      }
    }
  }

 private:
  lotto::testing::TempDir dir_;

 public:
  lotto::testing::FakeServices fakes;
  // Declared after dir_ and fakes because members are built in order of declaration, and the
  // window is built from both.
  lotto::MainWindow form{fakes.services(), dir_.file("kalkuat")};
};

void search(benchmark::State& state) {
  SearchWindow window;
  for (auto _ : state) {
    // Filled again before every search so each iteration starts with the same answer waiting.
    window.fakes.ui.inputs = {"6"};
    window.form.searchHistoryForTips();
    benchmark::DoNotOptimize(window.form.chartTab.chart.bars.points.data());
  }
}

void searchStepByStep(benchmark::State& state) {
  SearchWindow window;
  for (auto _ : state) {
    window.fakes.ui.inputs = {"6"};
    lotto::testing::literalSearchHistoryForTips(window.form, window.fakes.ui);
  }
}

BENCHMARK(search)->Name("Tipps in DB suchen")->Unit(benchmark::kMillisecond);
BENCHMARK(searchStepByStep)
    ->Name("Tipps in DB suchen, Schritt für Schritt")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
