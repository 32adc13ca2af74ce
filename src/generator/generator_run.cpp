/*
 * Fills the tip rows with six different numbers drawn from the candidate pool, where every draw
 * counts against one budget shared by all rows. runGenerator resets the state, reads the last and
 * second-last draws, builds the pool and then lets Run fill the rows in order. Each complete
 * candidate must pass a chain of tests against the options and the rows accepted before it. As the
 * counter nears the budget, relax loosens some options. SavedOptions puts them back at the end,
 * and the Ending guard does the same when the run leaves early through the abandoned return or an
 * exception.
 */
#include "generator/generator_run.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace lotto {
namespace {

constexpr const char* kBudgetSpent = "Ändern Sie die Parameter, um 12 Tipps zu berechnen";
constexpr const char* kNewTips = "Tipps wurden neu berechnet";

std::array<std::int32_t, 7> drawNumbers(const DrawNumbers& numbers) {
  // DrawNumbers is read from index 1 to 7; the returned array is 0-based.
  return {numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]};
}

// Pairs (tip number, drawn number) that are equal, over the six and the seven.
int equalPairs(const Tip& tip, const std::array<std::int32_t, 7>& drawn) {
  int count = 0;
  for (const std::int32_t number : tip) {
    // Each tip number adds how often it occurs among the seven drawn numbers: a tip holding 3 and
    // 17 against a draw holding both gives 2.
    count += static_cast<int>(std::count(drawn.begin(), drawn.end(), number));
  }
  return count;
}

bool hasPair(const Tip& sorted) {
  for (std::size_t i = 0; i + 1 < 6; ++i) {
    // Needs the tip sorted. A pair is two neighbouring values that differ by 1, such as 14 and 15.
    if (sorted[i] + 1 == sorted[i + 1]) return true;
  }
  return false;
}

bool hasRunOfThree(const Tip& sorted) {
  for (std::size_t i = 0; i + 2 < 6; ++i) {
    // Looks for three sorted neighbours, each one above the last, such as 7, 8, 9. i stops at 3 so
    // that i + 2 stays within the six.
    if (sorted[i] + 1 == sorted[i + 1] && sorted[i + 1] + 1 == sorted[i + 2]) return true;
  }
  return false;
}

// The option controls the relaxation changes, as they were when the run began.
struct SavedOptions {
  bool forcePair;
  int lastDrawLimit, secondLastDrawLimit, pastDrawMatchSize;
  // Captured before any row is drawn, so putBack restores the values the user set, whatever relax
  // changed in between.
  explicit SavedOptions(const GenerationOptions& o)
      : forcePair(o.forcePair.checked),
        lastDrawLimit(o.lastDrawLimit.value()),
        secondLastDrawLimit(o.secondLastDrawLimit.value()),
        pastDrawMatchSize(o.pastDrawMatchSize.value()) {}
  void putBack(GenerationOptions& o) const {
    o.forcePair.checked = forcePair;
    o.lastDrawLimit.setValue(lastDrawLimit);
    o.secondLastDrawLimit.setValue(secondLastDrawLimit);
    o.pastDrawMatchSize.setValue(pastDrawMatchSize);
  }
};

class Run {
 public:
  Run(const GeneratorParts& parts, GeneratorState& state)
      : parts_(parts),
        options_(parts.options),
        state_(state),
        history_({.drawFile = parts.drawFile,
                  .matchSize = parts.options.pastDrawMatchSize,
                  .statisticsStart = parts.chartTab.statisticsStart,
                  .workingDate = parts.workingDate,
                  .show = parts.show,
                  .scoring = parts.scoring,
                  .chart = parts.chartTab.chart}) {}

  void fillRows() {
    // Rows go in order because each row's tests compare with the tips accepted in the rows before
    // it.
    for (int row = 1; row <= TipGrid::kTips; ++row) fillRow(row);
  }
  // The progress text the literal run would show last, for a run that ends early.
  void showPendingProgress() {
    if (pending_) parts_.status = progressText(pending_->row, pending_->tip, pending_->quersumme);
    // Cleared after use, so a text is shown at most once.
    pending_.reset();
  }
  void forgetPendingProgress() { pending_.reset(); }

 private:
  struct Progress {
    int row;
    Tip tip;
    int quersumme;
  };

  void redraw() {
    showPendingProgress();
    // Clamped so the bar never goes past its maximum.
    parts_.progress.position = std::min<std::int64_t>(state_.counter, parts_.progress.maximum);
    parts_.ui.redraw();
  }

  void fillRow(int row) {
    std::int32_t& counter = state_.counter;
    const std::int32_t budget = parts_.runBudget;
    Tip& accepted = state_.accepted[static_cast<std::size_t>(row - 1)];
    // Cleared first, so a skipped or failed row leaves six zeros, and those never match a complete
    // candidate in a later row's overlap test.
    accepted = {};
    // Row 1 is always tried unless its first field holds text. Later rows stop once the budget is
    // spent or once they are past the tip count. A row whose first field holds text is kept as it
    // stands.
    if ((row >= 2 && counter >= budget) || (row >= 2 && row > options_.tipCount.value()) ||
        !parts_.tips.text(row, 1).empty()) {
      return;  // skipped: the row keeps its fields and labels
    }

    Tip candidate{};
    int fill = 1;
    // fill is the next position to set (1 to 6); 7 means a complete candidate that passed the
    // tests. Each pass that draws makes exactly one draw and one step of the counter.
    while (fill < 7 && counter < budget) {
      if (state_.pool.count() == 0) {
        counter = budget;  // no number can be drawn: the row fails as when the budget ends
        break;
      }
      ++counter;
      relax(row, counter);
      const std::int32_t number = state_.pool.at(parts_.random.next(state_.pool.count()));
      auto place = candidate.begin() + (fill - 1);
      *place = number;
      // A number already among the earlier positions is wiped and the same position is drawn
      // again; only a new number advances fill.
      if (std::find(candidate.begin(), place, number) != place) {
        *place = 0;
      } else {
        ++fill;
      }
      // test either accepts, leaving fill at 7 so the loop ends, or empties the candidate and
      // resets fill to 1.
      if (fill == 7) test(row, candidate, fill);
    }
    // A row whose loop ended with the budget reached shows six zeros and a sum of 0.
    if (counter >= budget) candidate = {};

    // An accepted candidate is already sorted by test, and for a candidate of zeros the sort
    // changes nothing.
    std::sort(candidate.begin(), candidate.end());
    TipRow& labels = parts_.tips.row(row);
    labels.sumLabel.caption =
        std::to_string(std::accumulate(candidate.begin(), candidate.end(), 0));
    // The tips page is shown when the first row is written.
    if (row == 1) parts_.activePage = MainPage::Tips;
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      parts_.tips.setText(row, index,
                          std::to_string(candidate[static_cast<std::size_t>(index - 1)]));
    }
    // Redrawn before accepted is set, so a pending progress text for this row shows first.
    redraw();
    accepted = candidate;
  }

  // The relaxation schedule, for the counter just reached in `row`.
  void relax(int row, std::int32_t counter) {
    const std::int32_t budget = parts_.runBudget;
    // Example with budget 100000: at 50000 forcePair is cleared for all later draws, and at 80000
    // the match size becomes 6. At 90000 the second-last limit becomes 2 and the last limit 1. At
    // 95000 they become 3 and 2. In row 8, two of these changes are left out. An odd budget never
    // clears forcePair.
    if (2 * static_cast<std::int64_t>(counter) == budget) options_.forcePair.checked = false;
    // The counter is shared and compared for equality, so each later step fires once, in whichever
    // row is drawing at that count, and then stays for later rows. If row 1 or 2 is drawing at
    // that count, the step is skipped for the whole run. A budget under 20000 never reaches these
    // steps.
    if (row < 3) return;
    if (counter == budget - 20000) options_.pastDrawMatchSize.setValue(6);
    if (counter == budget - 10000) {
      options_.secondLastDrawLimit.setValue(2);
      if (row != 8) options_.lastDrawLimit.setValue(1);
    }
    if (counter == budget - 5000) {
      if (row != 8) options_.secondLastDrawLimit.setValue(3);
      options_.lastDrawLimit.setValue(2);
    }
  }

  void reject(Tip& candidate, int& fill) {
    // The draw loop then starts a new candidate from position 1.
    candidate = {};
    fill = 1;
  }

  // The chain of tests on a complete candidate; a rejection empties it and starts anew.
  void test(int row, Tip& candidate, int& fill) {
    // Sorting here makes accepted tips, the progress text and the pair tests all see the numbers
    // in ascending order.
    std::sort(candidate.begin(), candidate.end());
    const int quersumme = std::accumulate(candidate.begin(), candidate.end(), 0);
    // The progress text is made only when a picture shows it.
    pending_ = Progress{row, candidate, quersumme};
    if (parts_.ui.redrawDue()) redraw();

    // most is the largest count of numbers shared with any earlier row. A count of 6 means the
    // same tip and is always rejected. Example: an overlap limit of 2 and 3 numbers shared with
    // row 1 reject the candidate.
    if (row >= 2) {
      int most = 0;
      for (int earlier = 0; earlier < row - 1; ++earlier) {
        most = std::max(
            most, sharedNumbers(candidate, state_.accepted[static_cast<std::size_t>(earlier)]));
      }
      if ((options_.limitOverlap.checked && most > options_.overlapLimit.value()) || most == 6) {
        return reject(candidate, fill);
      }
    }
    if (options_.forcePair.checked && !hasPair(candidate)) return reject(candidate, fill);
    if (options_.rejectRunOfThree.checked && hasRunOfThree(candidate))
      return reject(candidate, fill);
    if (quersumme < options_.quersummeFrom.value() || quersumme > options_.quersummeTo.value()) {
      return reject(candidate, fill);
    }
    ScoringFields& scoring = parts_.scoring;
    // hits stays in the scoring fields, and the second-last test below overwrites it.
    scoring.hits = static_cast<std::uint8_t>(equalPairs(candidate, state_.last));
    if (scoring.hits > options_.lastDrawLimit.value() && options_.limitLastDraw.checked) {
      return reject(candidate, fill);
    }
    if (options_.limitSecondLastDraw.checked) {
      // The zusatzzahlHit flag from the scoring fields adds one hit to the second-last count.
      scoring.hits = static_cast<std::uint8_t>(equalPairs(candidate, state_.secondLast) +
                                               (scoring.zusatzzahlHit ? 1 : 0));
      // Rejected here, the emptied candidate still goes through the history test.
      if (scoring.hits > options_.secondLastDrawLimit.value()) reject(candidate, fill);
    }
    if (options_.rejectPastDrawMatches.checked && !history_.passes(candidate)) {
      reject(candidate, fill);
    }
    // fill stays 7 only when no test rejected the candidate, and each acceptance is logged with
    // its row and counter.
    if (fill == 7) state_.acceptances.push_back({row, state_.counter, candidate});
  }

  const GeneratorParts& parts_;
  // Not const, so relax can change the controls during the run.
  GenerationOptions& options_;
  GeneratorState& state_;
  HistoryTest history_;
  // Holds the latest tested candidate until a redraw shows it; it is empty when nothing waits.
  std::optional<Progress> pending_;
};

}  // namespace

std::string progressText(int row, const Tip& sorted, int quersumme) {
  // Example: row 1 with {3, 8, 15, 22, 30, 41} and 119 gives "1.Tipp:  3 8  15  22  30  41  QS:
  // 119".
  const char* separator = row == 3 ? "    QS: " : (row == 2 || row == 4) ? "   QS: " : "  QS: ";
  std::string text = std::to_string(row) + ".Tipp:  " + std::to_string(sorted[0]) + " " +
                     std::to_string(sorted[1]);
  for (std::size_t i = 2; i < 6; ++i) text += "  " + std::to_string(sorted[i]);
  return text + separator + std::to_string(quersumme);
}

int sharedNumbers(const Tip& a, const Tip& b) {
  int shared = 0;
  for (const std::int32_t x : a) {
    // Zero entries share nothing, and each other value counts its occurrences in b: {1, 2, 3, 4,
    // 5, 6} and {2, 4, 6, 8, 10, 12} share 3.
    if (x == 0) continue;
    shared += static_cast<int>(std::count(b.begin(), b.end(), x));
  }
  return shared;
}

void runGenerator(const GeneratorParts& parts, GeneratorState& state) {
  state = GeneratorState{};
  // Off while the run works; every exit path turns it on again.
  parts.completeCheckEnabled = false;
  const SavedOptions saved(parts.options);
  std::optional<Run> run;
  // However the run ends, what its normal end puts back is put back.
  struct Ending {
    const GeneratorParts& parts;
    const SavedOptions& saved;
    std::optional<Run>& run;
    bool normal = false;
    // Runs on every exit before normal is set, which covers the abandoned return and any exception
    // from the pool build or the fill.
    ~Ending() {
      if (normal) return;
      if (run) run->showPendingProgress();
      parts.completeCheckEnabled = true;
      saved.putBack(parts.options);
      parts.generatorRunning = false;
    }
  } ending{parts, saved, run};

  {
    // The busy cursor covers the pool build and the fill, and it ends before the final status and
    // checks.
    BusyCursor busy(parts.ui);
    const GeneratorCommands& commands = parts.commands;
    // The scored draw is read after each command, so last is the draw scored first and secondLast
    // is the one scored after showEarlierDraw.
    commands.checkTipsAgainstChosenDraw();
    state.last = drawNumbers(parts.scoring.scoredDraw);
    commands.showEarlierDraw();
    state.secondLast = drawNumbers(parts.scoring.scoredDraw);
    commands.showLaterDraw();
    commands.clearUnmarkedTips();

    const PoolBuild build = buildCandidatePool({.options = parts.options,
                                                .chart = parts.chartTab.chart,
                                                .status = parts.status,
                                                .activePage = parts.activePage,
                                                .dialog = parts.dialog,
                                                .ui = parts.ui,
                                                .overdueNumbers = commands.showOverdueNumbers,
                                                .pairs = commands.showPairs,
                                                .triples = commands.showTriples,
                                                .quadruples = commands.showQuadruples,
                                                .numberFrequency = commands.showNumberFrequency},
                                               state.last, state.secondLast, state.pool);
    state.statisticsRun = build.statisticsRun;
    if (build.abandoned) {
      state.abandoned = true;
      return;  // completeCheckEnabled back on; rows and options as they are
    }

    parts.status = "Beginn der Tippberechnung";
    parts.generatorRunning = true;
    state.counter = 0;
    const ShownProgress progress(parts.progress, parts.runBudget);
    run.emplace(parts, state);
    run->fillRows();
    run->forgetPendingProgress();
    parts.completeCheckEnabled = true;
  }
  // A spent budget includes the empty-pool case, which sets the counter to the budget.
  parts.status = state.counter >= parts.runBudget ? kBudgetSpent : kNewTips;
  saved.putBack(parts.options);
  parts.generatorRunning = false;
  // normal is set only after the restore above, so the guard does not restore a second time.
  ending.normal = true;
  parts.commands.checkTipsAgainstChosenDraw();
  parts.commands.checkAllTips();
}

}  // namespace lotto
