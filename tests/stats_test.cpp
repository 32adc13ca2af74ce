/*
 * Tests of the main window's statistics commands: the number frequency, the Quersumme
 * distribution, the pair, triple and quadruple searches, the overdue numbers and the tip
 * distribution, plus the drawn value axis and the proposed picture file name. The Statistics
 * fixture writes a draw file and points the window at it. Each test then runs a show command and
 * reads the chart's bars, range and caption, the active page and the scoring fields. Several tests
 * also check what a command must leave alone: the chart when it fails, the busy state, and the
 * scoring of the tips against the draw on show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "evaluation/scoring.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "stats/statistics.h"
#include "support/window_fixture.h"

namespace lotto {
namespace {

using testing::makeDraw;

// Builds on WindowTest, which supplies form, dir, writeDraws, chartValues and typeTip; only the
// statistics helpers are added here.
class Statistics : public testing::WindowTest {
 protected:
  // Statistics run on the window as after start, without the show sequence.
  void useDraws(const std::vector<DrawRecord>& records) {
    // The records are written first and the window is then pointed at that file. Calling useDraws
    // again replaces the draws between two commands, as the failure test does.
    writeDraws(records);
    form.files.dataFolder = dir.path();
    form.files.drawFileName = kDrawFileName;
  }
  // Makes a chart's expected values: zeros with a 1 at each 1-based number. For example, size 44
  // with {4, 5} sets indexes 3 and 4. Each number must lie in 1..size.
  static std::vector<double> zerosWithOnes(std::size_t size, std::initializer_list<int> onesAt) {
    std::vector<double> values(size, 0.0);
    for (int k : onesAt) values[static_cast<std::size_t>(k - 1)] = 1;
    return values;
  }
};

// One draw 1–6 with Zusatzzahl 7 gives seven bars of 1, so the Zusatzzahl is counted. The
// caption's Quersumme is 21 = 1+2+…+6, so it leaves the Zusatzzahl out.
TEST_F(Statistics, FrequencyCountsTheZusatzzahlAndSwitchesTheMarksOff) {
  useDraws({makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7)});
  EXPECT_TRUE(form.chartTab.chart.bars.marks);
  form.showNumberFrequency();
  EXPECT_EQ(chartValues(), zerosWithOnes(45, {1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(form.chartTab.chart.bars.points.front(), (ChartPoint{1, 1}));
  EXPECT_EQ(form.chartTab.chart.bars.points.back(), (ChartPoint{45, 0}));
  // The frequency fixes its value range (here 0 to 1) instead of letting the axis choose it.
  EXPECT_FALSE(form.chartTab.chart.valueAxis.automatic);
  EXPECT_EQ(form.chartTab.chart.rangeMinimum(), 0);
  EXPECT_EQ(form.chartTab.chart.rangeMaximum(), 1);
  EXPECT_EQ(form.chartTab.chart.caption, "Zahlenverteilung     Ziehungen: 1    Quersumme: 21");
  EXPECT_TRUE(form.chartTab.chart.bars.active);
  EXPECT_FALSE(form.chartTab.chart.spareSeries.active);
  EXPECT_EQ(form.frame.activePage, MainPage::Tips);  // the frequency does not switch tabs

  // The marks stay off for every later statistic.
  form.showQuersummeDistribution();
  EXPECT_FALSE(form.chartTab.chart.bars.marks);
  EXPECT_FALSE(form.chartTab.chart.spareSeries.marks);
}

// Two draws give an average Quersumme that is rounded half to even. The points run from the
// smallest to the largest Quersumme, so 150 and 152 leave a zero bar at 151.
TEST_F(Statistics, QuersummeDistributionAndTheHalfToEvenAverage) {
  struct Case {
    std::array<int, 6> first, second;
    std::vector<ChartPoint> points;
    const char* average;
  };
  // Quersummen 150, 151 and 152 from draws of six numbers.
  const std::array<int, 6> q150 = {10, 20, 25, 30, 31, 34};
  const std::array<int, 6> q151 = {10, 20, 25, 30, 31, 35};
  const std::array<int, 6> q152 = {10, 20, 25, 30, 31, 36};
  const Case cases[] = {
      {q150, q152, {{150, 1}, {151, 0}, {152, 1}}, "151"},
      {q150, q151, {{150, 1}, {151, 1}}, "150"},  // 150.5 goes to the even 150
      {q151, q152, {{151, 1}, {152, 1}}, "152"},  // 151.5 goes to the even 152
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.average);
    useDraws({makeDraw(2025, 1, 5, c.first, 1), makeDraw(2025, 1, 8, c.second, 1)});
    form.showQuersummeDistribution();
    EXPECT_EQ(form.chartTab.chart.bars.points, c.points);
    // Unlike the frequency, the Quersumme distribution leaves the value axis automatic.
    EXPECT_TRUE(form.chartTab.chart.valueAxis.automatic);
    EXPECT_EQ(form.chartTab.chart.rangeMinimum(), 0);
    EXPECT_EQ(form.chartTab.chart.rangeMaximum(), 1);
    EXPECT_EQ(form.chartTab.chart.caption,
              std::string("Quersummenverteilung     Ziehungen: 2    Quersumme: ") + c.average);
  }
}

// With the start date on 8 January and both day boxes checked, only the Wednesday 8th and the
// Sunday 12th pass. The Saturday and the Friday are excluded by weekday, and the Sunday 5th by
// date. Their Quersummen are 75 and 135, which average to 105.
TEST_F(Statistics, FilterByStartDateAndDrawDays) {
  useDraws({
      makeDraw(2025, 1, 4, {1, 2, 3, 4, 5, 6}, 7),          // Saturday
      makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7),          // Sunday, before the start date
      makeDraw(2025, 1, 8, {10, 11, 12, 13, 14, 15}, 16),   // Wednesday, on the start date
      makeDraw(2025, 1, 10, {1, 2, 3, 4, 5, 6}, 7),         // Friday
      makeDraw(2025, 1, 12, {20, 21, 22, 23, 24, 25}, 26),  // Sunday
      makeDraw(2025, 1, 14, {1, 2, 3, 4, 5, 6}, 7),         // Tuesday
  });
  form.chartTab.statisticsStart.setDate(dayNumber(2025, 1, 8));
  form.showNumberFrequency();
  // The command takes its working date from the start-date picker.
  EXPECT_EQ(form.state.workingDate, dayNumber(2025, 1, 8));
  EXPECT_EQ(form.chartTab.chart.caption, "Zahlenverteilung     Ziehungen: 2    Quersumme: 105");
  // The chart's y index is 0-based, so y(k - 1) holds number k.
  EXPECT_EQ(form.chartTab.chart.y(0), 0);   // number 1 only came on excluded days
  EXPECT_EQ(form.chartTab.chart.y(9), 1);   // 10 on Wednesday
  EXPECT_EQ(form.chartTab.chart.y(19), 1);  // 20 on Sunday

  form.dayFilter.sundayDraws.checked = false;  // only Wednesday draws
  form.showNumberFrequency();
  // Only the Wednesday draw 10–15 is left, so the caption shows one draw and Quersumme 75.
  EXPECT_EQ(form.chartTab.chart.caption, "Zahlenverteilung     Ziehungen: 1    Quersumme: 75");
  EXPECT_EQ(form.chartTab.chart.y(19), 0);

  form.dayFilter.wednesdayDraws.checked =
      false;  // nothing passes: zero counts, average 0, no error
  form.showQuersummeDistribution();
  // With no draw passing, the Quersumme chart has no points at all, while the frequency still
  // shows 45 zero bars.
  EXPECT_TRUE(form.chartTab.chart.bars.points.empty());
  EXPECT_EQ(form.chartTab.chart.rangeMaximum(), 0);
  EXPECT_EQ(form.chartTab.chart.caption, "Quersummenverteilung     Ziehungen: 0    Quersumme: 0");
  form.showNumberFrequency();
  EXPECT_EQ(chartValues(), std::vector<double>(45, 0.0));
  EXPECT_EQ(form.chartTab.chart.caption, "Zahlenverteilung     Ziehungen: 0    Quersumme: 0");
}

// One draw {4, 5, 6, 20, 30, 45} with Zusatzzahl 21. A pair k, k+1 counts only when both are main
// numbers, which gives 4–5 and 5–6. Triples find only 4–5–6, and no quadruple exists.
TEST_F(Statistics, NeighbourGroupsOfOneDraw) {
  const DrawRecord draw = makeDraw(2025, 1, 5, {4, 5, 6, 20, 30, 45}, 21, 9);
  useDraws({draw});

  form.showPairs();
  // The pair chart has 44 bars, one for each start from 1 to 44.
  EXPECT_EQ(chartValues(), zerosWithOnes(44, {4, 5}));  // no pair at 20: 21 is the Zusatzzahl
  EXPECT_EQ(form.chartTab.chart.caption, "Bei 1 Ziehungen wurden 2 Paare gefunden!");
  EXPECT_EQ(form.chartTab.chart.rangeMinimum(), 0);
  EXPECT_EQ(form.chartTab.chart.rangeMaximum(), 1);
  EXPECT_EQ(form.frame.activePage, MainPage::Chart);
  // The score of the last group, 44 45, stays in the scoring fields (the generator reads
  // it); the tips are scored against the draw on show again.
  EXPECT_EQ(form.scoring.scoredDraw, drawNumbersOf(form.drawOnShow.shownRecord));
  // The last group tried, 44 45, meets the draw only at 45, so the scoring fields keep one hit and
  // no Zusatzzahl hit.
  EXPECT_EQ(form.scoring.hits, 1);
  EXPECT_EQ(form.scoring.hitKinds[2], 1);
  EXPECT_FALSE(form.scoring.zusatzzahlHit);

  form.showTriples();
  // The triple chart has 43 bars.
  EXPECT_EQ(chartValues(), zerosWithOnes(43, {4}));
  EXPECT_EQ(form.chartTab.chart.caption, "Bei 1 Ziehungen wurden 1 Dreier gefunden!");

  form.showQuadruples();
  // The quadruple chart still has 45 bars (see QuadruplesEndWithThreeZeros), and its axis stays
  // automatic.
  EXPECT_EQ(chartValues(), std::vector<double>(45, 0.0));
  EXPECT_TRUE(form.chartTab.chart.valueAxis.automatic);
  EXPECT_EQ(form.chartTab.chart.caption, "Bei 1 Ziehungen wurden 0 Vierer gefunden!");
}

// The group searches score groups against every draw on the way; the tips are still
// scored against the draw the window shows when one has run.
TEST(TipsAfterAStatistic, AreScoredAgainstTheDrawOnShow) {
  // Loads the real history with today's date set to 9 December 2026 and runs the first show. Tip 1
  // is then typed with the newest numbers, so it scores 6 before any statistic runs.
  testing::TempDir dir;
  testing::FakeServices fakes;
  MainWindow form(fakes.services(), dir.file("kalkuat"));
  testing::writeRecords(dir.file(kDrawFileName), testing::realHistory());
  fakes.clock.todayValue = dayNumber(2026, 12, 9);
  form.onFirstShow();
  const std::array<const char*, 6> newest = {"1", "3", "24", "32", "36", "42"};
  for (int index = 1; index <= 6; ++index) form.setTipField(1, index, newest[index - 1]);
  form.leaveTipField();
  ASSERT_EQ(form.tips.row(1).hitLabel.caption, "6");
  // Each statistic is run through a member pointer. Editing tip 2 afterwards rescores the tips,
  // and tip 1 must still score 6 against the draw the bar shows.
  for (void (MainWindow::*statistic)() :
       {&MainWindow::showPairs, &MainWindow::showTriples, &MainWindow::showQuadruples,
        &MainWindow::showOverdueNumbers, &MainWindow::showNumberFrequency}) {
    (form.*statistic)();
    form.setTipField(2, 1, "7");
    form.leaveTipField();
    EXPECT_EQ(form.tips.row(1).hitLabel.caption, "6");
    EXPECT_EQ(form.drawOnShow.drawBarText.caption, "Fr 21.08.26    1  3  24  32  36  42 Z:37");
  }
}

// Draw 40–45 holds the quadruples starting at 40, 41 and 42, and draw 1 2 3 4 9 10 holds only the
// one starting at 1. The last three bars, for starts 43–45, stay 0 because no four numbers fit
// there.
TEST_F(Statistics, QuadruplesEndWithThreeZeros) {
  useDraws({makeDraw(2025, 1, 5, {40, 41, 42, 43, 44, 45}, 1),
            makeDraw(2025, 1, 8, {1, 2, 3, 4, 9, 10}, 11)});
  form.showQuadruples();
  const std::vector<double> values = chartValues();
  ASSERT_EQ(values.size(), 45u);
  EXPECT_EQ(values[0], 1);   // 1 2 3 4
  EXPECT_EQ(values[39], 1);  // 40 41 42 43
  EXPECT_EQ(values[41], 1);  // 42 43 44 45
  EXPECT_EQ((std::vector<double>(values.end() - 3, values.end())), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(form.chartTab.chart.rangeMaximum(), 1);
}

// Rebuilds every group search through ScoringFields::scoreTip. For each passing draw, the group
// k…k+g-1 is typed as a tip padded with "0" fields. A bar counts the draws where all g numbers
// hit.
TEST_F(Statistics, GroupSearchesEqualScoringEveryGroupWithTheTipCheck) {
  // The real history plus a hand-typed draw naming 5 six times (the tip check counts a
  // hit for every drawn place, so the pair 5 6 scores 6 there and is not counted).
  std::vector<DrawRecord> records = testing::realHistory();
  records.push_back(makeDraw(2026, 8, 23, {5, 5, 5, 5, 5, 5}, 6, 3));
  useDraws(records);
  // The start date and both weekday flags let the whole history through the filter.
  const StatisticsFilter filter{dayNumber(1986, 9, 7), true, true};

  for (int g = 2; g <= 4; ++g) {
    SCOPED_TRACE(g);
    // Indexed by group start, 1..lastGroupStart(g); index 0 is unused.
    std::array<int, 46> expected{};
    int groups = 0;
    int draws = 0;
    ScoringFields reference;
    for (const DrawRecord& record : records) {
      if (!filter.passes(record)) continue;
      reference.scoredDraw = drawNumbersOf(record);
      for (int k = 1; k <= lastGroupStart(g); ++k) {
        std::array<std::string, 6> texts;
        for (int p = 0; p < 6; ++p)
          texts[static_cast<std::size_t>(p)] = p < g ? std::to_string(k + p) : "0";
        reference.scoreTip({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
        // Only a score of exactly g counts. The pair 5 6 scores 6 on the hand-typed draw, so the
        // chart must not count it either.
        if (reference.hits == g) {
          ++expected[static_cast<std::size_t>(k)];
          ++groups;
        }
      }
      ++draws;
    }

    (g == 2 ? form.showPairs() : g == 3 ? form.showTriples() : form.showQuadruples());
    for (int k = 1; k <= lastGroupStart(g); ++k) {
      EXPECT_EQ(form.chartTab.chart.y(static_cast<std::size_t>(k - 1)),
                expected[static_cast<std::size_t>(k)])
          << k;
    }
    const std::string word = g == 2 ? "Paare" : g == 3 ? "Dreier" : "Vierer";
    EXPECT_EQ(form.chartTab.chart.caption, "Bei " + std::to_string(draws) + " Ziehungen wurden " +
                                               std::to_string(groups) + " " + word + " gefunden!");
    // After the search, the scored draw is again the one on show, while the hit fields keep the
    // score of the last group against the last passing draw, as in reference.
    EXPECT_EQ(form.scoring.scoredDraw, drawNumbersOf(form.drawOnShow.shownRecord));
    EXPECT_EQ(form.scoring.hitKinds, reference.hitKinds);
    EXPECT_EQ(form.scoring.hits, reference.hits);
    EXPECT_EQ(form.scoring.zusatzzahlHit, reference.zusatzzahlHit);
  }
}

// A bar holds the number of draws since the number last came, with the newest draw counting as
// one. A number that never came gets the draw count plus one, here 4. A Zusatzzahl also counts as
// having come.
TEST_F(Statistics, OverdueNumbers) {
  useDraws({
      makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7),         // A
      makeDraw(2025, 1, 8, {2, 10, 11, 12, 13, 14}, 15),   // B
      makeDraw(2025, 1, 12, {3, 20, 21, 22, 23, 24}, 40),  // C
  });
  // Fills the scored draw with 9s so that any change by the overdue statistic would show.
  form.scoring.scoredDraw = DrawNumbers{0, 9, 9, 9, 9, 9, 9, 9, 9};
  form.showOverdueNumbers();
  ASSERT_EQ(form.chartTab.chart.count(), 45u);
  EXPECT_EQ(form.chartTab.chart.y(0), 3);   // 1 came only in A
  EXPECT_EQ(form.chartTab.chart.y(1), 2);   // 2 last came in B
  EXPECT_EQ(form.chartTab.chart.y(2), 1);   // 3 came in C
  EXPECT_EQ(form.chartTab.chart.y(39), 1);  // 40 was only the Zusatzzahl of C
  EXPECT_EQ(form.chartTab.chart.y(44), 4);  // 45 never came
  EXPECT_EQ(form.chartTab.chart.rangeMinimum(), 1);
  EXPECT_EQ(form.chartTab.chart.rangeMaximum(), 4);
  EXPECT_EQ(form.chartTab.chart.caption,
            "Welche Zahl ist überfällig, wurde also seit wie vielen Ziehungen nicht gezogen?");
  EXPECT_EQ(form.frame.activePage, MainPage::Chart);
  EXPECT_EQ(form.scoring.scoredDraw[1], 9);  // the overdue statistic leaves the draw fields alone

  form.dayFilter.sundayDraws.checked = false;
  form.dayFilter.wednesdayDraws.checked = false;
  form.showOverdueNumbers();
  // With no draw passing, every number gets 0 + 1 = 1.
  EXPECT_EQ(chartValues(), std::vector<double>(45, 1.0));
}

// The second file's record 2 holds 46, outside 1..45. Every command must throw before it touches
// the chart, and it must return the busy count to 0.
TEST_F(Statistics, FailuresLeaveTheChartAsItWas) {
  useDraws({makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7)});
  form.showNumberFrequency();
  const auto before = form.chartTab.chart.bars.points;
  const std::string caption = form.chartTab.chart.caption;

  useDraws(
      {makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7), makeDraw(2025, 1, 8, {1, 2, 3, 4, 5, 46}, 7)});
  for (void (MainWindow::*command)() :
       {&MainWindow::showNumberFrequency, &MainWindow::showQuersummeDistribution,
        &MainWindow::showPairs, &MainWindow::showTriples, &MainWindow::showQuadruples,
        &MainWindow::showOverdueNumbers}) {
    try {
      (form.*command)();
      FAIL() << "a damaged record was counted";
    } catch (const AppError& e) {
      // The message names the draw by weekday and date, its record number in the file and the bad
      // number.
      EXPECT_NE(std::string(e.what()).find(
                    "Mi 08.01.25 (Datensatz 2 der Ziehungsdatei) enthält die ungültige Zahl 46"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(form.chartTab.chart.bars.points, before);
    EXPECT_EQ(form.chartTab.chart.caption, caption);
    EXPECT_EQ(fakes.ui.busyDepth, 0);
  }

  // Without a draw file, the read fails with InOutError, and the chart still keeps the first
  // frequency.
  std::remove(dir.file(kDrawFileName).c_str());
  EXPECT_THROW(form.showPairs(), InOutError);
  EXPECT_EQ(form.chartTab.chart.bars.points, before);
}

TEST_F(Statistics, TipDistribution) {
  struct Case {
    const char* name;
    int filledTips;
    bool gapInTipTwo;
    std::vector<double> expected;
    double maximum;
  };
  // twelve has 12 at numbers 1–6, and one has 1 there. gap has 2, 2, 1, 1, 1, 1: tip 1 counts in
  // full, and tip 2 counts only its numbers 1 and 2 before the blank third field. The tips after
  // it are not counted.
  std::vector<double> twelve(45, 0.0), one(45, 0.0), gap(45, 0.0);
  for (int k = 0; k < 6; ++k) {
    twelve[static_cast<std::size_t>(k)] = 12;
    one[static_cast<std::size_t>(k)] = 1;
    gap[static_cast<std::size_t>(k)] =
        k < 2 ? 2 : 1;  // tip 1 and the two numbers of tip 2 before its gap
  }
  const Case cases[] = {
      {"all twelve tips", 12, false, twelve, 12},
      {"only tip 1", 1, false, one, 1},
      {"tip 1 empty", 0, false, std::vector<double>(45, 0.0), 0},
      {"a gap in tip 2 ends the counting", 12, true, gap, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the tips between cases so that one case's typing does not carry into the next.
    form.clearUnmarkedTips();
    for (int tip = 1; tip <= c.filledTips; ++tip) typeTip(tip, {"1", "2", "3", "4", "5", "6"});
    if (c.gapInTipTwo) form.setTipField(2, 3, "");
    form.showTipDistribution();
    EXPECT_EQ(chartValues(), c.expected);
    EXPECT_EQ(form.chartTab.chart.rangeMinimum(), 0);
    EXPECT_EQ(form.chartTab.chart.rangeMaximum(), c.maximum);
    EXPECT_EQ(form.chartTab.chart.caption, "Zahlenverteilung der Tipps");
    EXPECT_EQ(form.frame.activePage, MainPage::Chart);
  }
}

// Each statistic names what its bars count, in the words its tooltips show.
TEST_F(Statistics, EveryStatisticDescribesItsBars) {
  // In the two draws, 17 18 and 1 2 3 appear in both, 44 and 1 2 3 4 in one, and 45 in neither. A
  // count of 1 takes the singular "Ziehung".
  useDraws({makeDraw(2025, 1, 5, {1, 2, 3, 17, 18, 44}, 7),
            makeDraw(2025, 1, 8, {1, 2, 3, 4, 17, 18}, 9)});
  struct Case {
    const char* name;
    std::function<void()> run;
    std::size_t bar;
    std::string description;
  };
  const Case cases[] = {
      {"frequency", [&] { form.showNumberFrequency(); }, 16, "Zahl 17: 2 Ziehungen"},
      {"one draw", [&] { form.showNumberFrequency(); }, 43, "Zahl 44: 1 Ziehung"},
      {"no draw", [&] { form.showNumberFrequency(); }, 44, "Zahl 45: 0 Ziehungen"},
      {"pairs", [&] { form.showPairs(); }, 16, "Paar 17–18: 2 Ziehungen"},
      {"triples", [&] { form.showTriples(); }, 0, "Dreier 1–3: 2 Ziehungen"},
      {"quadruples", [&] { form.showQuadruples(); }, 0, "Vierer 1–4: 1 Ziehung"},
      // The words say what the bar and the caption say: the newest draw counts as one.
      {"overdue", [&] { form.showOverdueNumbers(); }, 43,
       "Zahl 44: seit 2 Ziehungen nicht gezogen"},
      {"overdue, in the newest draw", [&] { form.showOverdueNumbers(); }, 0,
       "Zahl 1: seit 1 Ziehung nicht gezogen"},
      {"a bar past the end", [&] { form.showOverdueNumbers(); }, 45, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
    EXPECT_EQ(barDescription(form.chartTab.chart, c.bar), c.description);
  }

  // The first Quersumme bar is the smaller of the two draws' sums, which occurs once. Its x value
  // is read from the chart.
  form.showQuersummeDistribution();
  const ChartPoint first = form.chartTab.chart.bars.points.front();
  EXPECT_EQ(barDescription(form.chartTab.chart, 0),
            "Quersumme " + std::to_string(static_cast<int>(first.x)) + ": 1 Ziehung");

  form.clearUnmarkedTips();
  typeTip(1, {"1", "2", "3", "4", "5", "6"});
  typeTip(2, {"1", "7", "8", "9", "10", "11"});
  form.showTipDistribution();
  // Number 1 is in both typed tips.
  EXPECT_EQ(barDescription(form.chartTab.chart, 0), "Zahl 1: 2-mal in den Tipps");

  // A chart no statistic has named yet speaks in bare numbers.
  StatisticSeries plain;
  // A series begun without any statistic naming it describes a bar as "x: y".
  plain.beginStatistic();
  plain.addPoint(3, 7);
  EXPECT_EQ(barDescription(plain, 0), "3: 7");
}

// The drawn value axis: from 0 to the first tick at or above the tallest bar or the
// range's maximum, at the smallest step of 1, 2, 5, 10, ... whose ticks keep their spacing.
TEST(ChartAxis, TheValueAxisIsDrawnFromZeroAtARegularStep) {
  struct Case {
    const char* name;
    std::vector<double> bars;
    std::optional<std::pair<double, double>> fixedRange;
    double axisLength;
    double maximum;
    long long step;
  };
  const Case cases[] = {
      // The frequency's range starts at its smallest count; the axis at 0.
      {"frequency", {520, 491, 548}, std::pair{491.0, 548.0}, 300, 600, 100},
      {"frequency, tall", {520, 491, 548}, std::pair{491.0, 548.0}, 600, 550, 50},
      {"triples", {1, 10, 7}, std::pair{1.0, 10.0}, 300, 10, 1},
      {"triples, short", {1, 10, 7}, std::pair{1.0, 10.0}, 150, 10, 2},
      {"tips", {0, 7, 2}, std::pair{0.0, 7.0}, 300, 7, 1},
      {"quadruples", {2, 1, 0}, std::nullopt, 300, 2, 1},
      {"ticks just far enough apart", {7}, std::nullopt, 210, 7, 1},
      {"no room: one step over all", {7}, std::nullopt, 10, 10, 10},
      {"not laid out yet: five steps", {548}, std::nullopt, 0, 600, 200},
      {"empty", {}, std::nullopt, 300, 1, 1},
      {"zeros", {0, 0}, std::pair{0.0, 0.0}, 300, 1, 1},
      // A fixed maximum above the bars is kept in view.
      {"fixed above the bars", {3}, std::pair{0.0, 12.0}, 300, 12, 2},
  };
  // Each bar is placed at x = 1, 2, …, with 30 passed as the spacing the ticks must keep. In
  // "frequency", step 50 would need 11 gaps, about 27 each on 300, so step 100 is used, giving 0
  // to 600. On 600 the same 11 gaps are about 54 each, so 50 is kept. "Ticks just far enough
  // apart" has 7 gaps of exactly 30 on 210. With length 0, the maximum of 548 takes step 200 and
  // ends at 600. The empty and all-zero cases still get an axis from 0 to 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatisticSeries series;
    series.beginStatistic();
    for (std::size_t i = 0; i < c.bars.size(); ++i) {
      series.addPoint(static_cast<double>(i + 1), c.bars[i]);
    }
    if (c.fixedRange) series.fixValueRange(c.fixedRange->first, c.fixedRange->second);
    const DrawnValueAxis axis = drawnValueAxis(series, c.axisLength, 30);
    EXPECT_EQ(axis.minimum, 0);
    EXPECT_EQ(axis.maximum, c.maximum);
    EXPECT_EQ(axis.step, c.step);
    // The ticks run from 0 to the maximum inclusive, for example 12 / 2 + 1 = 7.
    EXPECT_EQ(axis.tickCount(), static_cast<int>(c.maximum) / c.step + 1);
  }
}

TEST(ChartPicture, TheProposedNameComesFromTheCaption) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zahlenverteilung     Ziehungen: 3586    Quersumme: 138", "Zahlenverteilung.png"},
      {"Bei 3586 Ziehungen wurden 3012 Paare gefunden!",
       "Bei 3586 Ziehungen wurden 3012 Paare gefunden.png"},
      {"Welche Zahl ist überfällig, wurde also seit wie vielen Ziehungen nicht gezogen?",
       "Welche Zahl ist überfällig.png"},
      {"Zahlenverteilung der Tipps", "Zahlenverteilung der Tipps.png"},
      {"", "Diagramm.png"},
      {"  ", "Diagramm.png"},
      {"a/b\\c*d\"e<f>g|h\ti", "a_b_c_d_e_f_g_h_i.png"},
      {"..versteckt", "versteckt.png"},
      // Cut at 80 bytes, never inside a character: "ü" is two bytes.
      {std::string(79, 'x') + "ü", std::string(79, 'x') + ".png"},
  };
  for (const auto& [caption, name] : cases) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(chartFileName(caption), name);
  }
}

}  // namespace
}  // namespace lotto
