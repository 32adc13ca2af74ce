/*
 * Replays the tip generator step by step against a MainWindow. It saves four options, reads the
 * last and second-last draws by stepping the shown draw back and forth, clears unmarked tips and
 * builds a candidate pool. It then fills up to twelve tip rows with random numbers from the pool,
 * with all rows sharing one counter against form.state.runBudget, and sends each complete six
 * through a chain of tests. The options it eases along the way are put back on every exit after
 * the pool is built, including a thrown exception, and the results are kept in form.lastRun.
 */
#include "support/literal_generator.h"

#include <algorithm>

#include "draws/draw_file.h"

namespace lotto::testing {
namespace {

using Numbers = std::array<std::int32_t, 7>;

// DrawNumbers is read at indices 1 to 7 and copied into a zero-based array of seven.
Numbers seven(const DrawNumbers& numbers) {
  return {numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]};
}

// Fails the tip as soon as any draw dated on or after the statistics start scores at least
// pastDrawMatchSize hits; the draw file is read again on every call.
bool passesHistoryTest(MainWindow& form, const Tip& tip) {
  const int n = form.options.pastDrawMatchSize.value();
  const DrawHistory history = readDrawHistory(form.files.drawFilePath());
  form.state.workingDate = form.chartTab.statisticsStart.date();
  form.chartTab.chart.beginStatistic();
  const std::array<std::string, 6> texts = {std::to_string(tip[0]), std::to_string(tip[1]),
                                            std::to_string(tip[2]), std::to_string(tip[3]),
                                            std::to_string(tip[4]), std::to_string(tip[5])};
  for (const DrawRecord& record : history.records) {
    if (!(record.date >= form.state.workingDate)) continue;
    form.drawOnShow.shownDate = record.date;
    form.scoring.scoredDraw = drawNumbersOf(record);
    form.scoring.scoreTip({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    if (form.scoring.hits >= n) return false;
  }
  // This is reached only when every draw passed, so a cut history file throws instead of counting
  // as a pass.
  history.throwIfCut();  // reading on meets the partial record
  return true;
}

}  // namespace

void literalGenerateTips(MainWindow& form, UserInteraction& ui) {
  GeneratorState& state = form.lastRun;
  // A fresh GeneratorState clears the counter, pool and acceptances of any earlier run.
  state = GeneratorState{};
  form.state.completeCheckEnabled = false;
  const bool savedForcePair = form.options.forcePair.checked;
  const int savedLastDrawLimit = form.options.lastDrawLimit.value();
  const int savedSecondLastDrawLimit = form.options.secondLastDrawLimit.value();
  const int savedPastDrawMatchSize = form.options.pastDrawMatchSize.value();
  const auto putBack = [&] {
    form.options.forcePair.checked = savedForcePair;
    form.options.lastDrawLimit.setValue(savedLastDrawLimit);
    form.options.secondLastDrawLimit.setValue(savedSecondLastDrawLimit);
    form.options.pastDrawMatchSize.setValue(savedPastDrawMatchSize);
  };
  try {
    form.checkTipsAgainstChosenDraw();
    state.last = seven(form.scoring.scoredDraw);
    // Steps back one draw to read the second-last numbers, then forward again.
    form.showEarlierDraw();
    state.secondLast = seven(form.scoring.scoredDraw);
    form.showLaterDraw();
    form.clearUnmarkedTips();

    const PoolBuild build =
        buildCandidatePool({.options = form.options,
                            .chart = form.chartTab.chart,
                            .status = form.statusBar.panels[1],
                            .activePage = form.frame.activePage,
                            .dialog = form.numberDialog,
                            .ui = ui,
                            .overdueNumbers = [&form] { form.showOverdueNumbers(); },
                            .pairs = [&form] { form.showPairs(); },
                            .triples = [&form] { form.showTriples(); },
                            .quadruples = [&form] { form.showQuadruples(); },
                            .numberFrequency = [&form] { form.showNumberFrequency(); }},
                           state.last, state.secondLast, state.pool);
    state.statisticsRun = build.statisticsRun;
    // An abandoned pool build ends the run at once, before any tip row is touched and before any
    // option has been changed.
    if (build.abandoned) {
      state.abandoned = true;
      form.state.completeCheckEnabled = true;
      return;
    }
    form.statusBar.panels[1] = "Beginn der Tippberechnung";
    form.state.generatorRunning = true;
    // One counter spans all rows, so numbers drawn for row 1 use up budget that later rows then
    // lack.
    std::int32_t& counter = state.counter;
    const std::int32_t budget = form.state.runBudget;

    for (int row = 1; row <= 12; ++row) {
      Tip candidate{};
      int fill = 1;
      state.accepted[static_cast<std::size_t>(row - 1)] = {};
      // Row 1 is always tried unless its first field holds text. Later rows stop once the budget
      // is spent or the row is past tipCount. A skipped row keeps an empty accepted entry.
      if ((row >= 2 && counter >= budget) || (row >= 2 && row > form.options.tipCount.value()) ||
          !form.tips.text(row, 1).empty()) {
        continue;
      }
      while (fill < 7 && counter < budget) {
        // An empty pool sets the counter to the budget, which ends this row and skips every later
        // one.
        if (state.pool.count() == 0) {
          counter = budget;
          break;
        }
        counter = counter + 1;
        // Doubling in 64 bits cannot overflow. With a budget of 100000, the pair rule is dropped
        // at the 50000th draw; with an odd budget it is never dropped.
        if (2 * static_cast<std::int64_t>(counter) == budget)
          form.options.forcePair.checked = false;
        // From row 3 on, limits are eased at fixed distances before the budget runs out. Each test
        // checks for equality, so it fires once: with a budget of 100000, at counts 80000, 90000
        // and 95000. Row 8 skips lastDrawLimit 1 and secondLastDrawLimit 3.
        if (row >= 3 && counter == budget - 20000) form.options.pastDrawMatchSize.setValue(6);
        if (row >= 3 && counter == budget - 10000) {
          form.options.secondLastDrawLimit.setValue(2);
          if (row != 8) form.options.lastDrawLimit.setValue(1);
        }
        if (row >= 3 && counter == budget - 5000) {
          if (row != 8) form.options.secondLastDrawLimit.setValue(3);
          form.options.lastDrawLimit.setValue(2);
        }
        const std::int32_t position = form.random.next(state.pool.count());
        candidate[static_cast<std::size_t>(fill - 1)] = state.pool.at(position);
        bool again = false;
        // A repeated number is drawn again into the same slot, and that draw still counts against
        // the budget.
        for (int k = 1; k < fill; ++k) {
          if (candidate[static_cast<std::size_t>(k - 1)] ==
              candidate[static_cast<std::size_t>(fill - 1)]) {
            again = true;
          }
        }
        if (again) {
          candidate[static_cast<std::size_t>(fill - 1)] = 0;
        } else {
          fill = fill + 1;
        }
        if (fill != 7) continue;

        // The chain of tests.
        std::sort(candidate.begin(), candidate.end());
        // q is the sum of the six sorted numbers, e.g. 1+2+3+10+20+30 = 66, and is checked against
        // quersummeFrom..quersummeTo.
        int q = 0;
        for (const std::int32_t c : candidate) q += c;
        form.statusBar.panels[1] = progressText(row, candidate, q);
        ui.redraw();
        bool rejected = false;
        if (row >= 2) {
          int most = 0;
          for (int earlier = 1; earlier < row; ++earlier) {
            most = std::max(
                most,
                sharedNumbers(candidate, state.accepted[static_cast<std::size_t>(earlier - 1)]));
          }
          // Six shared numbers means the same tip as an earlier row, which is rejected whatever
          // the overlap option says.
          rejected =
              (form.options.limitOverlap.checked && most > form.options.overlapLimit.value()) ||
              most == 6;
        }
        bool pair = false;
        bool run = false;
        // A pair is two consecutive numbers such as 4 and 5, and a run is three such as 4, 5, 6;
        // adjacent checks suffice only because the candidate is sorted.
        for (std::size_t i = 0; i + 1 < 6; ++i) pair = pair || candidate[i] + 1 == candidate[i + 1];
        for (std::size_t i = 0; i + 2 < 6; ++i) {
          run = run ||
                (candidate[i] + 1 == candidate[i + 1] && candidate[i + 1] + 1 == candidate[i + 2]);
        }
        if (!rejected && form.options.forcePair.checked && !pair) rejected = true;
        if (!rejected && form.options.rejectRunOfThree.checked && run) rejected = true;
        if (!rejected &&
            (q < form.options.quersummeFrom.value() || q > form.options.quersummeTo.value()))
          rejected = true;
        if (!rejected) {
          int equal = 0;
          for (const std::int32_t c : candidate) {
            // The count is taken against all seven numbers of the last draw and is left in
            // form.scoring.hits.
            for (const std::int32_t d : state.last) equal += c == d ? 1 : 0;
          }
          form.scoring.hits = static_cast<std::uint8_t>(equal);
          if (form.scoring.hits > form.options.lastDrawLimit.value() &&
              form.options.limitLastDraw.checked)
            rejected = true;
        }
        // These first rejections restart the row with an empty candidate and skip the remaining
        // tests.
        if (rejected) {
          candidate = {};
          fill = 1;
          continue;
        }
        if (form.options.limitSecondLastDraw.checked) {
          int equal = 0;
          for (const std::int32_t c : candidate) {
            for (const std::int32_t d : state.secondLast) equal += c == d ? 1 : 0;
          }
          // One is added when form.scoring.zusatzzahlHit is set, with whatever value the most
          // recent scoring left there.
          form.scoring.hits =
              static_cast<std::uint8_t>(equal + (form.scoring.zusatzzahlHit ? 1 : 0));
          if (form.scoring.hits > form.options.secondLastDrawLimit.value()) {
            // There is no continue here: with fill back at 1, the fill == 7 check below simply
            // does not record the candidate.
            candidate = {};
            fill = 1;
          }
        }
        if (form.options.rejectPastDrawMatches.checked && !passesHistoryTest(form, candidate)) {
          candidate = {};
          fill = 1;
        }
        // Fill still at 7 means every test passed, and the while condition now ends the row.
        if (fill == 7) state.acceptances.push_back({row, counter, candidate});
      }
      // A spent budget blanks the row, so it shows six zeros and the sum 0.
      if (counter >= budget) candidate = {};
      std::sort(candidate.begin(), candidate.end());
      int q = 0;
      for (const std::int32_t c : candidate) q += c;
      form.tips.row(row).sumLabel.caption = std::to_string(q);
      if (row == 1) form.frame.activePage = MainPage::Tips;
      for (int index = 1; index <= 6; ++index) {
        form.setTipField(row, index,
                         std::to_string(candidate[static_cast<std::size_t>(index - 1)]));
      }
      ui.redraw();
      state.accepted[static_cast<std::size_t>(row - 1)] = candidate;
    }
  } catch (...) {
    form.state.completeCheckEnabled = true;
    putBack();
    form.state.generatorRunning = false;
    throw;
  }
  form.state.completeCheckEnabled = true;
  // A spent budget is reported as not all 12 tips being found.
  form.statusBar.panels[1] = state.counter >= form.state.runBudget
                                 ? "Ändern Sie die Parameter, um 12 Tipps zu berechnen"
                                 : "Tipps wurden neu berechnet";
  putBack();
  form.state.generatorRunning = false;
  // Tips are scored again only after the options are restored and the running flag is cleared.
  form.checkTipsAgainstChosenDraw();
  form.checkAllTips();
}

}  // namespace lotto::testing
