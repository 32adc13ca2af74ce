/*
 * Builds the candidate pool, a list of numbers from 1 to 45 in which a number may repeat, for the
 * tip generator to draw from. buildCandidatePool runs each chosen statistic, and each statistic
 * fills the shared chart. Passes then reads the chart's range to derive bounds and appends the
 * number of every chart position whose value falls between them. After the passes the pool can get
 * one entry of every number, can lose the last draws' numbers when their limit is 0, and can be
 * replaced by weights the user edits in NumberDialog. Bounds are worked out in whole tenths, so
 * their rounding does not depend on floating-point fractions.
 */
#include "generator/candidate_pool.h"

#include <algorithm>
#include <cmath>

#include "platform/convert.h"
#include "platform/errors.h"

namespace lotto {
namespace {

// A whole number of tenths, rounded to a whole number with a half to the even neighbour.
std::int64_t roundTenths(std::int64_t tenths) {
  // C++ division truncates toward zero, so for negative tenths the remainder comes out negative.
  // The next step turns whole into the floor and rest into 0..9: -15 gives whole -2 and rest 5.
  std::int64_t whole = tenths / 10;
  std::int64_t rest = tenths % 10;
  if (rest < 0) {
    rest += 10;
    --whole;
  }
  // Above a half rounds up, and exactly a half rounds up only from an odd whole: 25 gives 2, 35
  // gives 4, and -15 stays -2.
  if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
  return whole;
}

std::int64_t whole(double value) {
  // std::llround rounds halves away from zero (2.5 gives 3), unlike roundTenths. It turns the
  // chart's range ends into whole numbers before the bounds are derived.
  return std::llround(value);
}

// One scan of the chart: for each position i from 0 to n - g whose value passes both
// tests, append the numbers i + 1 + offset for every offset of `entries`.
template <typename Lower>
void scan(const StatisticSeries& chart, int groupSize, Lower&& lowerTest, std::int64_t upper,
          std::initializer_list<int> entries, CandidatePool& pool) {
  // The count is signed so that, with fewer points than groupSize, points - groupSize is negative
  // and the loop does not run; an unsigned difference would wrap around.
  const auto points = static_cast<std::int64_t>(chart.count());
  for (std::int64_t i = 0; i <= points - groupSize; ++i) {
    const double y = chart.y(static_cast<std::size_t>(i));
    // Position i stands for number i + 1. A value must pass the caller's lower test and stay at or
    // below upper.
    if (!lowerTest(y) || y > static_cast<double>(upper)) continue;
    // {0, 0} adds the number twice, and {0, 1} adds i + 1 and i + 2, so a pair entry counts for
    // both its numbers.
    for (const int offset : entries)
      pool.appendRepeatedly(static_cast<std::int32_t>(i + 1 + offset), 1);
  }
}

std::string minMaxText(std::int64_t lower, const char* gap, std::int64_t upper,
                       const CandidatePool& pool) {
  // This is called before the scan, so the count shown is the pool size before this pass adds to
  // it.
  return "Min: " + std::to_string(lower) + gap + "Max: " + std::to_string(upper) + "  " +
         std::to_string(pool.count());
}

// Binds the status text, chart, pool and build record of one buildCandidatePool call. Each pass
// method derives its bounds from the chart's current range, shows them, then scans. It holds
// references, so it must not outlive those objects.
class Passes {
 public:
  Passes(const PoolBuildParts& parts, CandidatePool& pool, PoolBuild& build)
      : parts_(parts), pool_(pool), build_(build) {}

  // The statistic fills the chart, so it has to run before any pass reads minimum() and maximum().
  // statisticsRun counts it, and the chart page is shown with the new data.
  void runStatistic(const char* text, const std::function<void()>& statistic) {
    parts_.status = text;
    parts_.ui.redraw();
    statistic();
    ++build_.statisticsRun;
    parts_.activePage = MainPage::Chart;
    parts_.ui.redraw();
  }
  void showMinMax(std::int64_t lower, const char* gap, std::int64_t upper) {
    parts_.status = minMaxText(lower, gap, upper, pool_);
    parts_.ui.redraw();
  }
  double minimum() const { return parts_.chart.rangeMinimum(); }
  double maximum() const { return parts_.chart.rangeMaximum(); }

  // A frequent pass over groups of g: y > Round(max - (max - min) * 0.5 or 0.3).
  void frequentGroups(int g, int tenths, std::initializer_list<int> entries) {
    // Example: a chart range of 2 to 12 with tenths 3 gives lower 9 and upper 12, so values above
    // 9 up to 12 pass; tenths 5 would give lower 7.
    const std::int64_t lower = lowerBoundOfFrequent(minimum(), maximum(), tenths);
    const std::int64_t upper = whole(maximum());
    showMinMax(lower, "  ", upper);
    scan(
        parts_.chart, g, [lower](double y) { return y > static_cast<double>(lower); }, upper,
        entries, pool_);
  }
  // A rare pass over groups of g: 0 < y <= Round(min + (max - min) * 0.3).
  void rareGroups(int g, const char* gap, std::initializer_list<int> entries) {
    // With the range 2 to 12 the upper bound is 5, so values above 0 up to 5 pass. The gap only
    // spaces the status text.
    const std::int64_t upper = upperBoundOfRare(minimum(), maximum(), 3);
    showMinMax(0, gap, upper);
    scan(
        parts_.chart, g, [](double y) { return y > 0; }, upper, entries, pool_);
  }
  void frequentNumbers() {
    const std::int64_t upper = whole(maximum());
    // Two passes with inclusive bounds. For the range 2 to 12, tenths 2 give lower 10 and add each
    // number valued 10 to 12 twice. Tenths 3 give lower 9 and add numbers valued 9 to 12 once, so
    // a number at 11 ends with three entries.
    for (const auto& [tenths, times] : {std::pair{2, 2}, std::pair{3, 1}}) {
      const std::int64_t lower = lowerBoundOfFrequent(minimum(), maximum(), tenths);
      showMinMax(lower, "  ", upper);
      scanNumbers([lower](double y) { return y >= static_cast<double>(lower); }, upper, times);
    }
  }
  void rareNumbers() {
    // The lower test y >= 0 also takes numbers whose value is 0. For the range 2 to 12, tenths 1
    // give upper 3 (values 0 to 3 are added twice), and tenths 3 give upper 5 (values are added
    // once).
    for (const auto& [tenths, times, gap] : {std::tuple{1, 2, " "}, std::tuple{3, 1, "  "}}) {
      const std::int64_t upper = upperBoundOfRare(minimum(), maximum(), tenths);
      showMinMax(0, gap, upper);
      scanNumbers([](double y) { return y >= 0; }, upper, times);
    }
  }

 private:
  template <typename Lower>
  void scanNumbers(Lower&& lowerTest, std::int64_t upper, int times) {
    // With group size 1 each position is one number. times 2 appends it twice; any other value
    // appends it once.
    if (times == 2) {
      scan(parts_.chart, 1, lowerTest, upper, {0, 0}, pool_);
    } else {
      scan(parts_.chart, 1, lowerTest, upper, {0}, pool_);
    }
  }

  const PoolBuildParts& parts_;
  CandidatePool& pool_;
  PoolBuild& build_;
};

// The dialog shows each number's count as its weight, checked when it has entries. For
// 1 to 4 the weight is set before the checked state, for 5 to 45 after it: setting the
// state runs the box's click handling, which can step the weight or uncheck the box.
void handOverToDialog(const CandidatePool& pool, NumberDialog& dialog) {
  // A number with no entries gets count 0 and ends unchecked with weight "0" in either order of
  // the two calls.
  for (int n = 1; n <= NumberDialog::kNumbers; ++n) {
    const std::int32_t count = pool.countOf(n);
    if (n <= 4) {
      dialog.setWeight(n, std::to_string(count));
      dialog.setChecked(n, count > 0);
    } else {
      dialog.setChecked(n, count > 0);
      dialog.setWeight(n, std::to_string(count));
    }
  }
}

}  // namespace

std::int32_t CandidatePool::countOf(std::int32_t n) const {
  // This is a linear count over the whole pool; a number absent from it gives 0.
  return static_cast<std::int32_t>(std::count(entries_.begin(), entries_.end(), n));
}

void CandidatePool::appendRepeatedly(std::int32_t n, std::int32_t k) {
  // A k of 0 or below appends nothing. New entries go to the end, so earlier entries keep their
  // order.
  if (k > 0) entries_.insert(entries_.end(), static_cast<std::size_t>(k), n);
}

void CandidatePool::removeAll(const std::array<std::int32_t, 7>& numbers) {
  // Drops every entry equal to any of the seven numbers and keeps the others in order. A number
  // not in the pool is simply not found.
  std::erase_if(entries_, [&numbers](std::int32_t entry) {
    return std::find(numbers.begin(), numbers.end(), entry) != numbers.end();
  });
}

std::int32_t CandidatePool::rebuildFrom(const NumberDialog& dialog) {
  // Index 0 stays unused so that each weight sits at its number's index. Unchecked boxes keep
  // weight 0 and so add no entries.
  std::array<std::int32_t, NumberDialog::kNumbers + 1> weights{};
  std::int64_t total = 0;
  for (int n = 1; n <= NumberDialog::kNumbers; ++n) {
    if (!dialog.box(n).checked) continue;
    weights[static_cast<std::size_t>(n)] = toInteger(dialog.box(n).weight);
    // Negative weights count as 0 here and append nothing below. The sum is 64-bit, so 45 weights
    // of at most the int32 maximum cannot overflow it.
    total += std::max<std::int32_t>(weights[static_cast<std::size_t>(n)], 0);
  }
  // The limit is checked before entries_ is cleared, so a refused set of weights leaves the pool
  // as it was.
  if (total > kMaxRebuiltEntries) {
    throw AppError("Die Gewichtungen ergeben zusammen " + std::to_string(total) +
                   " Einträge; mehr als 1000000 sind nicht möglich. Verkleinern Sie die "
                   "Gewichtungen.");
  }
  entries_.clear();
  // Entries are rebuilt in ascending number order: 7 checked with weight "3" and 12 checked with
  // "-2" give 7, 7, 7.
  for (int n = 1; n <= NumberDialog::kNumbers; ++n) {
    appendRepeatedly(n, weights[static_cast<std::size_t>(n)]);
  }
  return count();
}

std::int64_t lowerBoundOfFrequent(double minimum, double maximum, int tenths) {
  const std::int64_t max = whole(maximum);
  const std::int64_t min = whole(minimum);
  // 10 * max is max in tenths, so the difference is max - (max - min) * tenths / 10 expressed
  // exactly in tenths. Example: min 3, max 8 and tenths 5 give 80 - 25 = 55, which rounds up to 6
  // because 5 is odd.
  return roundTenths(10 * max - (max - min) * tenths);
}

std::int64_t upperBoundOfRare(double minimum, double maximum, int tenths) {
  const std::int64_t max = whole(maximum);
  const std::int64_t min = whole(minimum);
  // This is min + (max - min) * tenths / 10 in tenths. Example: min 3, max 8 and tenths 3 give 30
  // + 15 = 45, which stays 4 because 4 is even.
  return roundTenths(10 * min + (max - min) * tenths);
}

PoolBuild buildCandidatePool(const PoolBuildParts& parts, const std::array<std::int32_t, 7>& last,
                             const std::array<std::int32_t, 7>& secondLast, CandidatePool& pool) {
  const GenerationOptions& options = parts.options;
  PoolBuild build;
  Passes passes(parts, pool, build);

  // The order of the passes fixes the order of entries in the pool; the chart keeps the last
  // statistic run.
  if (options.preferFrequentPairs.checked) {  // overdue numbers
    passes.runStatistic("Berechnung der Überfälligen", parts.overdueNumbers);
    passes.frequentGroups(1, 5, {0, 0});
  }
  if (options.preferFrequentPairs.checked) {  // frequent pairs
    passes.runStatistic("Berechnung der Paarbildung", parts.pairs);
    passes.frequentGroups(2, 3, {0, 1});
  }
  if (options.preferRarePairs.checked) {  // rare pairs
    // A rare pass reuses the chart its frequent pass already filled when that option is on; only
    // otherwise is the statistic run again.
    if (!options.preferFrequentPairs.checked)
      passes.runStatistic("Berechnung der Paarbildung", parts.pairs);
    passes.rareGroups(2, "  ", {0, 1});
  }
  if (options.preferFrequentTriples.checked) {  // frequent triples
    passes.runStatistic("Berechnung der Dreiergruppenbildung", parts.triples);
    passes.frequentGroups(3, 3, {0, 1, 2});
  }
  if (options.preferRareTriples.checked) {  // rare triples
    if (!options.preferFrequentTriples.checked) {
      passes.runStatistic("Berechnung der Dreiergruppenbildung", parts.triples);
    }
    passes.rareGroups(3, "  ", {0, 1, 2});
  }
  if (options.preferFrequentQuadruples.checked) {  // frequent quadruples
    passes.runStatistic("Berechnung der Vierergruppenbildung", parts.quadruples);
    passes.frequentGroups(4, 3, {0, 1, 2, 3});
  }
  if (options.preferRareQuadruples.checked) {  // rare quadruples
    if (!options.preferFrequentQuadruples.checked) {
      passes.runStatistic("Berechnung der Vierergruppenbildung", parts.quadruples);
    }
    passes.rareGroups(4, " ", {0, 1, 2, 3});
  }
  if (options.preferFrequentNumbers.checked) {  // frequent numbers
    passes.runStatistic("Berechnung der Zahlenverteilung", parts.numberFrequency);
    passes.frequentNumbers();
  }
  if (options.preferRareNumbers.checked) {  // rare numbers
    if (!options.preferFrequentNumbers.checked) {
      passes.runStatistic("Berechnung der Zahlenverteilung", parts.numberFrequency);
    }
    passes.rareNumbers();
  }

  if (!options.onlyPreferredNumbers.checked) {
    // Gives every number at least one entry. With onlyPreferredNumbers on and no pass adding
    // anything, the pool stays empty, and the generator run then ends at once with its budget
    // spent.
    for (std::int32_t n = 1; n <= 45; ++n) pool.appendRepeatedly(n, 1);
  }
  // With a limit of 0, any candidate holding one of these numbers would be rejected, so they are
  // taken out of the pool before drawing.
  if (options.limitLastDraw.checked && options.lastDrawLimit.value() == 0) pool.removeAll(last);
  if (options.limitSecondLastDraw.checked && options.secondLastDrawLimit.value() == 0)
    pool.removeAll(secondLast);
  parts.activePage = MainPage::Tips;

  if (options.editPoolBeforeDrawing.checked) {
    parts.dialog.openForGenerator();
    handOverToDialog(pool, parts.dialog);
    // The pool is emptied before the dialog shows, so any result other than Retry or Ok leaves it
    // empty and marks the build abandoned. If rebuildFrom throws on too many entries, the pool
    // also stays empty and the exception leaves this function.
    pool.clear();
    const ModalResult result = parts.ui.showModal(parts.dialog);
    // OK (the Enter key) counts as "&Rechnen".
    if (result == ModalResult::Retry || result == ModalResult::Ok) {
      pool.rebuildFrom(parts.dialog);
    } else {
      build.abandoned = true;
    }
  }
  return build;
}

}  // namespace lotto
