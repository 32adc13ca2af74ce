/*
 * Builds the data of the chances page from the tip grid, the stored draws and a start date.
 * fillChancePage resets the page and sorts each row that holds any text into either a taken tip or
 * a left-out line. It stops there when no tip is taken. The taken tips then go to prizeChances and
 * expectedWinningTips for the per-draw table. They also go to backtest for the counts per rule
 * set, each tip's best prize and the bars per year.
 */
#include "prizes/chance_page.h"

#include <cmath>
#include <map>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/german.h"

namespace lotto {

std::string oneInText(std::optional<double> x) {
  if (!x) return "–";
  // From 100 up the value is rounded and grouped (8145060.0 gives "1 : 8.145.060"); below that it
  // keeps two decimals (3.704 gives "1 : 3,70").
  if (*x >= 100) return "1 : " + formatGrouped(static_cast<std::uint64_t>(std::llround(*x)));
  return "1 : " + formatDecimal(*x, 2);
}

void fillChancePage(ChancePage& page, const TipGrid& tips, const std::vector<DrawRecord>& records,
                    double start) {
  // The reset comes first, so no lines from an earlier fill remain, even when the function returns
  // early.
  page = ChancePage{};
  std::vector<Tip> taken;
  for (int row = 1; row <= TipGrid::kTips; ++row) {
    bool any = false;
    bool complete = true;
    Tip tip{};
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      const std::string& text = tips.text(row, index);
      // A row counts once any cell holds text; a fully empty row is skipped without a left-out
      // line.
      any = any || !text.empty();
      const auto value = tryToInteger(text);
      if (!value) {
        complete = false;
      } else {
        tip[static_cast<std::size_t>(index - 1)] = *value;
      }
    }
    if (!any) continue;
    const std::string name = "Tipp " + std::to_string(row) + ": ";
    // A repeated number is reported before incompleteness, so a row with both faults shows only
    // the repeat.
    if (const auto repeated = tips.repeatedNumber(row)) {
      page.leftOut.push_back(name + std::to_string(*repeated) + " mehrfach");
    } else if (!complete || !maskOfTip(tip)) {
      page.leftOut.push_back(name + "unvollständig");
    } else {
      page.tipsTaken.push_back(row);
      taken.push_back(tip);
    }
  }
  if (taken.empty()) return;

  const PrizeChances chances = prizeChances(taken);
  for (int rank = 1; rank <= rankCount(chances.rules); ++rank) {
    page.chances.push_back({std::string(rankLabel(chances.rules, rank)) + " oder besser",
                            oneInText(oneIn(chances, rank))});
  }
  page.chances.push_back({"irgendein Gewinn", oneInText(oneIn(chances, kMostRanks))});
  const Fraction expected = expectedWinningTips(taken.size());
  page.chances.push_back({"erwartete Gewinne je Ziehung", formatDecimal(expected.value(), 3)});

  const BacktestResult result = backtest(taken, records, start);
  // The two rule sets are listed in turn; one with no draws since the start adds no lines.
  for (const BacktestPeriod* period : {&result.fiveRanks, &result.eightRanks}) {
    if (period->draws == 0) continue;
    const std::string until =
        period->rules == PrizeRules::FiveRanks ? "bis 7.9.2010" : "ab 8.9.2010";
    page.backtest.push_back({"Ziehungen " + until, formatGrouped(period->draws)});
    for (int rank = 1; rank <= rankCount(period->rules); ++rank) {
      page.backtest.push_back({"  " + std::string(rankLabel(period->rules, rank)),
                               formatGrouped(period->rankReached[static_cast<std::size_t>(rank - 1)])});
    }
  }
  // bestOfTip follows the order of `taken`, which matches tipsTaken, so index i names the right
  // row.
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const auto& best = result.bestOfTip[i];
    page.bestOfTip.push_back({"Tipp " + std::to_string(page.tipsTaken[i]),
                              best ? std::string(rankLabel(best->rules, best->rank)) + " am " +
                                         formatShortDate(best->date)
                                   : "kein Gewinn"});
  }

  // Year by year: every prize of every tip, each draw by the rules of its date.
  std::map<int, std::uint64_t> wins;
  std::size_t counted = 0;
  // first and last are set by the first counted draw and then widened, so the records need not be
  // sorted.
  double first = 0;
  double last = 0;
  for (const DrawRecord& record : records) {
    // The negated comparison also skips a NaN date.
    if (!(record.date >= start) || !isValidDraw(record)) continue;
    if (counted == 0 || record.date < first) first = record.date;
    if (counted == 0 || record.date > last) last = record.date;
    ++counted;
    const int year = civilDate(record.date).year;
    // Each draw is backtested on its own, so its prizes go to its own year. The sum over both rule
    // sets is that draw's prize count across all tips.
    const BacktestResult one = backtest(taken, {record}, start);
    std::uint64_t won = 0;
    for (const BacktestPeriod* period : {&one.fiveRanks, &one.eightRanks}) {
      for (const std::uint64_t n : period->rankReached) won += n;
    }
    wins[year] += won;
  }
  page.years.beginStatistic();
  page.years.caption = "Gewinne aller Tipps je Jahr";
  page.years.meaning = BarMeaning::PrizesInYear;
  page.years.bars.marks = false;  // forty bars: the tooltip names each one's count
  // Without counted draws the chart stays empty and period stays blank.
  if (counted > 0) {
    for (int year = civilDate(first).year; year <= civilDate(last).year; ++year) {
      // Every year from the first to the last counted draw gets a bar. A year without prizes gets
      // a zero bar, since wins[year] inserts zero for a missing year.
      page.years.addPoint(year, static_cast<double>(wins[year]));
    }
    page.period = "Ziehungen vom " + formatShortDate(first) + " bis " + formatShortDate(last) +
                  ": " + formatGrouped(counted);
  }
}

}  // namespace lotto
