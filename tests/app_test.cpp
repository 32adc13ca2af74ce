/*
 * Tests the window side of the program in two layers: first the tip grid, its stored field names
 * and the date field on their own, then a whole MainWindow built on fake services in a temporary
 * folder. The StartedWindow and TipUndoSteps fixtures give each test a fresh window. The draw file
 * has to exist before onFirstShow (or showWith) runs, because the first show reads it, plots the
 * frequency chart and asks the fake server for newer draws. The undo tests start from two typed
 * tips, the second one marked, then run each command that replaces tips and take it back with
 * undoTips.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include "app/main_window.h"
#include "app/settings.h"
#include "controls/tip_grid.h"
#include "draws/draw_file.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "support/window_fixture.h"

namespace lotto {
namespace {

TEST(TipGrid, CleaningRule) {
  // Each pair is the typed text and what the grid keeps. A plus sign or leading zeros still give a
  // number from 1 to 45, while spaces, a minus, letters and values outside 1..45 leave the field
  // empty.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1"}, {"45", "45"}, {"07", "7"},         {"+3", "3"},
      {"46", ""}, {"0", ""},    {"-5", ""},          {"-", ""},
      {"", ""},   {"x", ""},    {"4a", ""},          {" 5", ""},
      {"5 ", ""}, {"100", ""},  {"99999999999", ""}, {"0045", "45"},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    // The rule is checked both through the free function and through setText, so the grid has to
    // store exactly what cleanTipText returns.
    EXPECT_EQ(cleanTipText(typed), kept);
    TipGrid grid;
    grid.setText(7, 3, typed);
    EXPECT_EQ(grid.text(7, 3), kept);
  }
  // Typing "4" and then "6" into an empty field.
  TipGrid grid;
  grid.setText(1, 1, "4");
  EXPECT_EQ(grid.text(1, 1), "4");
  // The field is judged on its whole new text, so "46" empties it rather than keeping the earlier
  // "4".
  grid.setText(1, 1, "46");
  EXPECT_EQ(grid.text(1, 1), "");
}

TEST(StoredNames, TipFieldsAreStoredUnderTheirFieldNames) {
  EXPECT_EQ(storedTipFieldName(1, 1), "Edit1");
  EXPECT_EQ(storedTipFieldName(6, 6), "Edit36");
  // Names run on from tip to tip, (tip−1)·6+index, up to Edit36. Then Edit37..Edit42 are skipped,
  // so tip 7 starts at Edit43. Tip 8 takes Edit49..Edit54, Edit55 is skipped, and tip 9 starts at
  // Edit56, which puts tip 12, number 6 at Edit79.
  EXPECT_EQ(storedTipFieldName(7, 1), "Edit43");
  EXPECT_EQ(storedTipFieldName(9, 1), "Edit56");
  EXPECT_EQ(storedTipFieldName(9, 6), "Edit61");
  EXPECT_EQ(storedTipFieldName(12, 6), "Edit79");
  // Every field of the grid has a name of its own; the spinners' fields have none.
  std::set<std::string> names;
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    for (int index = 1; index <= TipGrid::kNumbers; ++index) {
      names.insert(storedTipFieldName(tip, index));
    }
  }
  // 12 tips × 6 numbers = 72, so 72 distinct names means no two fields share a stored name.
  EXPECT_EQ(names.size(), 72u);
  // These are exactly the skipped names, including the one just past the last field.
  for (const char* notInGrid : {"Edit37", "Edit42", "Edit55", "Edit80"}) {
    EXPECT_EQ(names.count(notInGrid), 0u) << notInGrid;
  }
}

TEST(TipGrid, MarkedTipsSurviveClearing) {
  TipGrid grid;
  for (int tip = 1; tip <= 12; ++tip) {
    for (int index = 1; index <= 6; ++index) grid.setText(tip, index, std::to_string(tip + index));
    grid.row(tip).hitLabel.caption = "2";
    grid.row(tip).sumLabel.caption = "99";
    grid.row(tip).furtherLabel.caption = "further";
  }
  // Marks toggle per click, so tip 5 gets two clicks and ends up unmarked, while tips 3 and 7 stay
  // marked.
  grid.toggleMark(3);
  grid.toggleMark(7);
  grid.toggleMark(5);
  grid.toggleMark(5);  // two clicks: unmarked again
  EXPECT_TRUE(grid.isMarked(3));
  EXPECT_FALSE(grid.isMarked(5));
  EXPECT_EQ(grid.row(3).rowLabel.colour, Colour::Red);
  EXPECT_EQ(grid.row(5).rowLabel.colour, Colour::WindowText);

  // Marked rows keep their texts and their hit and sum captions. The other rows lose them, and
  // furtherLabel is left alone in every row.
  grid.clearUnmarked();
  for (int tip = 1; tip <= 12; ++tip) {
    SCOPED_TRACE(tip);
    const bool kept = tip == 3 || tip == 7;
    EXPECT_EQ(grid.text(tip, 1), kept ? std::to_string(tip + 1) : "");
    EXPECT_EQ(grid.text(tip, 6), kept ? std::to_string(tip + 6) : "");
    EXPECT_EQ(grid.row(tip).hitLabel.caption, kept ? "2" : "");
    EXPECT_EQ(grid.row(tip).sumLabel.caption, kept ? "99" : "");
    EXPECT_EQ(grid.row(tip).furtherLabel.caption, "further");
  }
}

TEST(DatePicker, HoldsOnlyDatesFromItsEarliestToTheLastDayOf9999) {
  DateField picker(dayNumber(1986, 9, 7), dayNumber(2000, 1, 1));
  picker.setDate(dayNumber(1950, 1, 1));
  // A date before the earliest allowed date is raised to that earliest date.
  EXPECT_EQ(picker.date(), dayNumber(1986, 9, 7));
  picker.setDate(1e300);
  // A value far above the range is lowered to the last day of 9999.
  EXPECT_EQ(picker.date(), dayNumber(9999, 12, 31));
  picker.setDate(dayNumber(2001, 2, 3));
  for (const double noDate :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    // NaN and the infinities are ignored, so the date set before them stays.
    picker.setDate(noDate);
    EXPECT_EQ(picker.date(), dayNumber(2001, 2, 3));
  }
  // A NaN given at construction leaves the field at its earliest date, which is 0 here.
  EXPECT_EQ(DateField(0, std::numeric_limits<double>::quiet_NaN()).date(), 0);
}

// dir and fakes are declared before form, so they are built first and the window can use both. Its
// program file lies in the temporary folder, which therefore becomes its data folder.
class StartedWindow : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::FakeServices fakes;
  MainWindow form{fakes.services(), dir.file("kalkuat")};

  void installRealHistory() {
    const auto records = testing::realHistory();
    // Writes under kDrawFileName, the name the window looks for. Each test that needs draws calls
    // this before onFirstShow.
    writeDrawFile(dir.file(kDrawFileName), records);
  }
};

TEST_F(StartedWindow, StartsOnTheBundledHistoryWithTheNewestDraw) {
  installRealHistory();
  // Today is set after the newest draw, so the update run at the first show asks for the next draw
  // day.
  fakes.clock.todayValue = dayNumber(2026, 12, 9);
  EXPECT_EQ(form.frame.caption, "Brunnholds Lotto-Kalkulant für Österreich V2");
  form.onFirstShow();

  EXPECT_EQ(form.files.dataFolder, dir.path());
  EXPECT_EQ(form.files.drawFileName, "ZahlenAT.dat");
  EXPECT_EQ(form.files.soundName, "yippee.wav");
  EXPECT_TRUE(form.state.completeCheckEnabled);
  EXPECT_EQ(form.drawOnShow.drawBarText.caption, "Fr 21.08.26    1  3  24  32  36  42 Z:37");
  EXPECT_EQ(form.drawOnShow.shownDrawText.caption, form.drawOnShow.drawBarText.caption);
  EXPECT_EQ(form.drawOnShow.drawBarQuersumme.caption, "Quersumme: 138");
  EXPECT_EQ(form.drawOnShow.shownPosition, 3671);
  EXPECT_EQ(form.drawOnShow.chosenDate.date(), dayNumber(2026, 8, 21));
  // The frequency chart of all Sunday and Wednesday draws.
  EXPECT_EQ(form.chartTab.chart.caption, "Zahlenverteilung     Ziehungen: 3586    Quersumme: 138");
  // Last, the update run asks for the first draw day after the newest draw; the server
  // has nothing newer, and the check for the day asked shows the newest draw again.
  ASSERT_EQ(fakes.http.requests.size(), 1u);
  EXPECT_EQ(fakes.http.requests[0].url,
            "http://127.0.0.1:8045/zahlen/lotto_neu.asp?Datum=20260823&Programm=KalkuAT");
  EXPECT_EQ(form.state.workingDate, dayNumber(2026, 8, 23));
  EXPECT_TRUE(form.buttons.updateButton.enabled);
  EXPECT_FALSE(form.buttons.stopButton.visible);
  // One point per number, 1..45, from the frequency chart.
  EXPECT_EQ(form.chartTab.chart.count(), 45u);
  for (int tip = 1; tip <= 12; ++tip) {
    EXPECT_EQ(form.tips.text(tip, 1), "");
    EXPECT_EQ(form.tips.row(tip).hitLabel.caption, "");
  }
  EXPECT_TRUE(fakes.ui.messages.empty());

  // Typing a tip and leaving its last field scores it against the newest draw.
  const char* typed[] = {"40", "7", "3", "11", "19", "2"};
  // The fields take the numbers unsorted; leaving the last field sorts them ascending.
  for (int index = 1; index <= 6; ++index) form.setTipField(1, index, typed[index - 1]);
  form.leaveTipField();
  const char* sorted[] = {"2", "3", "7", "11", "19", "40"};
  for (int index = 1; index <= 6; ++index) EXPECT_EQ(form.tips.text(1, index), sorted[index - 1]);
  // Only "3" of the tip is in the newest draw (1 3 24 32 36 42), so that field turns lime and the
  // hit count is 1. The sum is 2+3+7+11+19+40 = 82.
  EXPECT_EQ(form.tips.colour(1, 2), Colour::Lime);
  EXPECT_EQ(form.tips.row(1).hitLabel.caption, "1");
  EXPECT_EQ(form.tips.row(1).sumLabel.caption, "82");
}

TEST_F(StartedWindow, ResizeScalesTheTabAreaOnlyWhenTheHeightChanges) {
  installRealHistory();
  // The height before the first show (500) becomes the reference height; later scales are the new
  // height divided by it.
  form.onResize(600, 500);
  form.onFirstShow();
  EXPECT_EQ(form.frame.scaledHeight, 500);
  // A change in width alone leaves the scale at 1.0.
  form.onResize(800, 500);
  EXPECT_DOUBLE_EQ(form.frame.tabScale, 1.0);
  form.onResize(800, 750);
  // 750 / 500 = 1.5.
  EXPECT_DOUBLE_EQ(form.frame.tabScale, 1.5);
  EXPECT_EQ(form.frame.scaledHeight, 750);
  form.onResize(800, 600);
  // 600 / 500 = 1.2, and the frame takes the new size.
  EXPECT_DOUBLE_EQ(form.frame.tabScale, 1.2);
  EXPECT_EQ(form.frame.height, 600);
  EXPECT_EQ(form.frame.width, 800);
}

TEST_F(StartedWindow, LinksOpenTheirAddresses) {
  installRealHistory();
  form.onFirstShow();
  EXPECT_EQ(form.internetOptions.operatorLink.caption, "https://www.lotterien.at");
  EXPECT_EQ(form.internetOptions.updateLink.caption, dir.path() + "Hilfe.html");
  form.openLink(form.internetOptions.operatorLink);
  form.openLink(form.internetOptions.updateLink);
  // The product page opens the same address as the update link, so the update link's caption is
  // expected twice.
  form.openProductPage();
  EXPECT_EQ(
      fakes.shell.opened,
      (std::vector<std::string>{"https://www.lotterien.at", form.internetOptions.updateLink.caption,
                                form.internetOptions.updateLink.caption}));
}

TEST(MainWindowHome, ProgramAtTheRootGetsNoSecondSeparator) {
  testing::FakeServices fakes;
  MainWindow form(fakes.services(), "/kalkuat");
  // No draw file there: the message, then the frequency chart fails.
  EXPECT_THROW(form.onFirstShow(), InOutError);
  // With the program at the root, the data folder is "/" and the draw file path has a single
  // separator.
  EXPECT_EQ(form.files.dataFolder, "/");
  EXPECT_EQ(form.files.drawFilePath(), "/ZahlenAT.dat");
}

// ---- the way back for the tips

class TipUndoSteps : public testing::WindowTest {
 protected:
  void SetUp() override {
    // Each test starts from the real history and a fixed today, with two typed tips and tip 2
    // marked.
    showWith(testing::realHistory(), dayNumber(2026, 12, 9));
    typeTip(1, {"1", "2", "3", "4", "5", "6"});
    typeTip(2, {"7", "8", "9", "10", "11", "12"});
    form.toggleTipMark(2);
  }
  // Snapshot of all twelve rows' texts, compared whole to detect any change.
  std::vector<std::array<std::string, 6>> allTips() const {
    std::vector<std::array<std::string, 6>> all;
    for (int tip = 1; tip <= 12; ++tip) all.push_back(tipTexts(tip));
    return all;
  }
};

TEST_F(TipUndoSteps, EveryCommandThatReplacesTipsCanBeTakenBack) {
  EXPECT_FALSE(form.buttons.undoButton.enabled);
  const auto typed = allTips();
  // Each command starts from the typed state that the previous undo restored.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"clearing", [this] { form.clearUnmarkedTips(); }},
      {"generating",
       [this] {
         // Both preference boxes are off so that generating runs without leaning toward frequent
         // or rare numbers.
         form.options.preferFrequentNumbers.checked = false;
         form.options.preferRareNumbers.checked = false;
         form.generateTips();
       }},
      {"loading",
       [this] {
         // A one-line tip file with CRLF line ends, chosen through the fake file dialog.
         std::ofstream(dir.file("andere.blt")) << "40,41,42,43,44,45\r\n";
         fakes.ui.files = {ChosenFile{dir.file("andere.blt"), 1}};
         form.loadTips();
       }},
      {"the number dialog",
       [this] {
         // Answers the modal dialog as a user would: tick 45, untick 1, press OK. This changes tip
         // 1.
         fakes.ui.onModal = [](ModalDialog& modal) {
           dynamic_cast<NumberDialog&>(modal).setChecked(45, true);
           dynamic_cast<NumberDialog&>(modal).setChecked(1, false);
           return ModalResult::Ok;
         };
         form.editTip(1);
       }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    command();
    // Every command must change some tip. A command that changes nothing records no undo step, as
    // the next test shows.
    EXPECT_NE(allTips(), typed);
    EXPECT_TRUE(form.buttons.undoButton.enabled);
    form.undoTips();
    EXPECT_EQ(allTips(), typed);
    // Undo restores marks as well as texts.
    EXPECT_TRUE(form.tips.isMarked(2));
    EXPECT_FALSE(form.tips.isMarked(1));
    EXPECT_FALSE(form.buttons.undoButton.enabled);
    // The rows are checked again against the draw on show.
    EXPECT_EQ(form.tips.row(1).hitLabel.caption, "2");
  }
}

TEST_F(TipUndoSteps, StepsGoBackOneByOneAndOnlyForAChange) {
  const auto typed = allTips();
  form.clearUnmarkedTips();
  const auto cleared = allTips();
  form.toggleTipMark(2);  // unmarked now: the next clearing takes it too
  form.clearUnmarkedTips();
  form.clearUnmarkedTips();  // changes nothing: no step of its own
  form.undoTips();
  EXPECT_EQ(allTips(), cleared);
  EXPECT_FALSE(form.tips.isMarked(2));
  form.undoTips();
  EXPECT_EQ(allTips(), typed);
  // With no step left, undo keeps the tips and reports this in status panel 1.
  form.undoTips();
  EXPECT_EQ(allTips(), typed);
  EXPECT_EQ(form.statusBar.panels[1], "Nichts rückgängig zu machen");
}

}  // namespace
}  // namespace lotto
