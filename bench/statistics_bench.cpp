// Each statistic on the bundled history (3672 draws), file read included, as the user
// starts it. The figure that matters is the time per run: it must stay under 2 ms.

#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "draws/draw_file.h"
#include "support/fakes.h"
#include "support/fixtures.h"

namespace {

using lotto::MainWindow;

// Each benchmark builds its own window, with the bundled history written to a temporary draw file
// and twelve tips filled in before timing starts.
class HistoryWindow {
 public:
  HistoryWindow() {
    lotto::writeDrawFile(dir_.file(lotto::kDrawFileName), lotto::testing::realHistory());
    // Points the window at the temporary folder and the file just written, so each statistic reads
    // that file.
    form.files.dataFolder = dir_.path();
    form.files.drawFileName = lotto::kDrawFileName;
    // Tip t holds t+3, t+6, …, t+18: tip 1 is 4 7 10 13 16 19 and tip 12 is 15 18 21 24 27 30,
    // always six distinct numbers within 1..45.
    for (int tip = 1; tip <= 12; ++tip) {
      for (int index = 1; index <= 6; ++index)
        form.setTipField(tip, index, std::to_string(tip + 3 * index));
    }
  }

 private:
  lotto::testing::TempDir dir_;
  lotto::testing::FakeServices fakes_;

 public:
  // Declared after dir_ and fakes_, which exist by then because members are built in order of
  // declaration.
  MainWindow form{fakes_.services(), dir_.file("kalkuat")};
};

// One benchmark body serves every statistic. The template argument is a MainWindow member without
// parameters, and each BENCHMARK line below instantiates it for one command.
template <void (MainWindow::*Command)()>
void runStatistic(benchmark::State& state) {
  HistoryWindow window;
  for (auto _ : state) {
    (window.form.*Command)();
    // Keeps the chart's bar points observable, so the optimiser cannot drop the command's work as
    // unused.
    benchmark::DoNotOptimize(window.form.chartTab.chart.bars.points.data());
  }
}

BENCHMARK(runStatistic<&MainWindow::showNumberFrequency>)
    ->Name("Zahlenverteilung")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(runStatistic<&MainWindow::showQuersummeDistribution>)
    ->Name("Quersummenverteilung")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(runStatistic<&MainWindow::showPairs>)->Name("Paare")->Unit(benchmark::kMicrosecond);
BENCHMARK(runStatistic<&MainWindow::showTriples>)->Name("Dreier")->Unit(benchmark::kMicrosecond);
BENCHMARK(runStatistic<&MainWindow::showQuadruples>)->Name("Vierer")->Unit(benchmark::kMicrosecond);
BENCHMARK(runStatistic<&MainWindow::showOverdueNumbers>)
    ->Name("Ausstehende")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(runStatistic<&MainWindow::showTipDistribution>)
    ->Name("Tippverteilung")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
