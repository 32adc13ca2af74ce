/*
 * Tests how the main window reads and writes its settings through a fake settings store. Each test
 * seeds the store's value map before start() shows the window and then checks the controls, or
 * calls onClose() and checks what was written back. Reading is split into groups, and a bad value
 * ends only its own group. The store can also be told to fail after a set number of writes, to
 * check that a partial save still lets the window close.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <bit>

#include "platform/dates.h"
#include "support/window_fixture.h"

namespace lotto {
namespace {

using testing::makeDraw;
using Value = testing::FakeSettingsStore::Value;

// Returns the 8 bytes of the double's bit pattern, lowest byte first, which is the form the window
// writes for DateTimePicker2; 1.0 (bits 0x3FF0000000000000) gives 00 00 00 00 00 00 F0 3F.
std::vector<std::uint8_t> dateValue(double date) {
  const auto bits = std::bit_cast<std::uint64_t>(date);
  std::vector<std::uint8_t> bytes(8);
  // Shifting by 8*i picks out byte i arithmetically, so the order does not depend on the host's
  // endianness.
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return bytes;
}

// Fixture whose start() replaces the window's first show, so tests seed `stored` before calling
// it.
class Settings : public testing::WindowTest {
 protected:
  // A reference into the fake store: entries put here before start() are what the window reads,
  // and after onClose() it holds what was written.
  std::map<std::string, Value>& stored = fakes.settings.values;
  void start() {
    // One past draw and a fixed current day, so the defaults that follow do not depend on the real
    // date.
    showWith({makeDraw(2025, 1, 5, {3, 11, 19, 25, 33, 41}, 7)}, dayNumber(2026, 1, 1));
  }
};

TEST_F(Settings, FirstStartGivesTheDefaultsAndTheFirstCloseStoresEveryValue) {
  start();
  EXPECT_EQ(fakes.settings.openedKeys, std::vector<std::string>{"Brunnhold\\KalkuAT"});
  EXPECT_FALSE(form.options.preferFrequentPairs.checked);
  EXPECT_TRUE(form.options.preferFrequentNumbers.checked);
  EXPECT_TRUE(form.options.preferSeldomNumbers.checked);
  EXPECT_TRUE(form.options.rejectRunOfThree.checked);
  EXPECT_FALSE(form.options.editPoolBeforeDrawing.checked);
  EXPECT_EQ(form.options.quersummeFrom.value(), 100);
  EXPECT_EQ(form.options.quersummeTo.value(), 180);
  EXPECT_EQ(form.options.pastDrawMatchSize.value(), 5);
  EXPECT_EQ(form.options.runBudgetThousands.value(), 100);
  EXPECT_EQ(form.options.tipCount.value(), 12);
  // The budget is the thousands spinner times 1000: 100 gives 100000.
  EXPECT_EQ(form.state.runBudget, 100000);
  EXPECT_EQ(form.slipPrinting.slipTop, 84);
  EXPECT_EQ(form.slipPrinting.slipLeft, 29);
  EXPECT_EQ(form.state.country, 1);
  EXPECT_EQ(form.slipPrinting.paperFormat, 0);
  EXPECT_EQ(form.internetOptions.proxyHost.text, "");
  EXPECT_EQ(form.internetOptions.proxyPort.text, "80");
  EXPECT_EQ(form.chartTab.statisticsStart.date(), dayNumber(1986, 9, 7));

  form.onClose();
  EXPECT_EQ(stored.size(), 107u);  // 17 boxes, 5 fields and sizes, 8 spinners, 72 tips, 5 more
  EXPECT_EQ(stored.at("Chekcbox2"), Value(1));
  EXPECT_EQ(stored.at("Chekcbox20"), Value(0));
  EXPECT_EQ(stored.at("UpDown7"), Value(100));
  EXPECT_EQ(stored.at("height"), Value(form.frame.height));
  EXPECT_EQ(stored.at("Edit79"), Value(std::string()));
  EXPECT_EQ(stored.at("DruckPapier"), Value(0));
  EXPECT_EQ(stored.at("ProxyPortEdit"), Value(std::string("80")));
  EXPECT_EQ(stored.at("DateTimePicker2"), Value(dateValue(dayNumber(1986, 9, 7))));
  EXPECT_EQ(stored.at("ServerEdit"), Value(std::string("http://127.0.0.1:8045")));
  EXPECT_EQ(fakes.settings.closes, 2);  // once after reading, once after writing
}

// Spinner values are clamped and tip fields are cleaned on load.
TEST_F(Settings, StoredValuesAreLimitedAndCleaned) {
  stored["UpDown1"] = 500;
  stored["UpDown6"] = 1;
  stored["UpDown7"] = 7;
  stored["Edit1"] = std::string("07");
  stored["Edit2"] = std::string("50");
  stored["Edit3"] = std::string("x");
  stored["Edit79"] = std::string("45");
  stored["DruckPapier"] = 17;
  stored["Chekcbox1"] = -3;  // any value but 0 is checked
  stored["ProxyPortEdit"] = std::string("8080");
  start();
  // 500 is held at 279, and a stored 1 in UpDown6 comes back as 3.
  EXPECT_EQ(form.options.quersummeFrom.value(), 279);
  EXPECT_EQ(form.options.quersummeTo.value(), 279);  // "bis" raised to "von"
  EXPECT_EQ(form.options.pastDrawMatchSize.value(), 3);
  // UpDown7 = 7 gives a budget of 7 × 1000.
  EXPECT_EQ(form.state.runBudget, 7000);
  // "07" loses its leading zero, while "50" and "x" are cleared; "45" is kept, so 45 is the
  // highest number a tip field accepts.
  EXPECT_EQ(form.tips.text(1, 1), "7");
  EXPECT_EQ(form.tips.text(1, 2), "");
  EXPECT_EQ(form.tips.text(1, 3), "");
  EXPECT_EQ(form.tips.text(12, 6), "45");
  EXPECT_EQ(form.slipPrinting.paperFormat, -1);  // no such paper: none chosen
  EXPECT_TRUE(form.options.preferFrequentPairs.checked);
  EXPECT_EQ(form.internetOptions.proxyPort.text,
            "80");  // no proxy host: the port is "80" whatever was stored
}

// A range of 200..180 is not rejected; both ends load as 200.
TEST_F(Settings, AQuersummeRangeNoTipCanMeetLoadsWithBisRaisedToVon) {
  stored["UpDown1"] = 200;
  stored["UpDown2"] = 180;
  start();
  EXPECT_EQ(form.options.quersummeFrom.value(), 200);
  EXPECT_EQ(form.options.quersummeTo.value(), 200);
}

TEST_F(Settings, ProxyPortIsKeptWithAHost) {
  stored["ProxyHostEdit"] = std::string("proxy.example");
  stored["ProxyPortEdit"] = std::string("8080");
  start();
  EXPECT_EQ(form.internetOptions.proxyHost.text, "proxy.example");
  EXPECT_EQ(form.internetOptions.proxyPort.text, "8080");
}

// Group one holds the spinners and tips, group two holds the proxy and date; reading stops at the
// first wrong-typed value within a group.
TEST_F(Settings, AValueOfTheWrongKindEndsItsGroupOnly) {
  stored["UpDown1"] = 120;
  stored["UpDown2"] = 170;
  stored["UpDown3"] = std::string("abc");  // a string where an integer belongs
  stored["UpDown4"] = 2;
  stored["Edit1"] = std::string("9");
  stored["ProxyHostEdit"] = std::string("proxy.example");
  stored["DateTimePicker2"] = dateValue(dayNumber(2020, 1, 5));
  start();
  EXPECT_EQ(form.options.quersummeFrom.value(), 120);
  EXPECT_EQ(form.options.quersummeTo.value(), 170);
  EXPECT_EQ(form.options.overlapLimit.value(),
            3);  // the failed value and all after it keep their defaults
  // The stored 2 and "9" come after the failed value, so they are never read.
  EXPECT_EQ(form.options.lastDrawLimit.value(), 0);
  EXPECT_EQ(form.tips.text(1, 1), "");
  EXPECT_EQ(form.internetOptions.proxyHost.text,
            "proxy.example");  // the second group is still read
  EXPECT_EQ(form.chartTab.statisticsStart.date(), dayNumber(2020, 1, 5));
}

// Three byte payloads that are rejected: a wrong length, NaN, and a day number far out of range.
TEST_F(Settings, AStoredDateThatIsNoDateEndsTheSecondGroup) {
  for (const std::vector<std::uint8_t>& bad :
       {std::vector<std::uint8_t>{1, 2, 3}, dateValue(std::numeric_limits<double>::quiet_NaN()),
        dateValue(1.0e12)}) {
    stored["DateTimePicker2"] = bad;
    // The picker is moved away before each read, so the check below shows what the read leaves
    // behind.
    form.chartTab.statisticsStart.setDate(form.chartTab.statisticsStart.minDate);
    readSecondSettingsGroup(form, fakes.settings);
    EXPECT_EQ(form.chartTab.statisticsStart.date(), dayNumber(1986, 9, 7));
  }
  // A string where bytes belong is rejected as well.
  stored["DateTimePicker2"] = std::string("2020-01-05");
  readSecondSettingsGroup(form, fakes.settings);
  EXPECT_EQ(form.chartTab.statisticsStart.date(), dayNumber(1986, 9, 7));
}

// The size is read back once and used, and a maximised size is never written over it.
TEST_F(Settings, WindowSizeRescalesOnceAndIsKeptOverAMaximisedRun) {
  stored["height"] = 750;
  stored["width"] = 700;
  // The window starts at its designed width with height 500, so 750 / 500 gives a tab scale of
  // 1.5.
  form.onResize(WindowFrame::kDesignedWidth, 500);
  start();
  EXPECT_EQ(form.frame.height, 750);
  EXPECT_EQ(form.frame.width, 700);
  EXPECT_DOUBLE_EQ(form.frame.tabScale, 1.5);

  form.frame.windowState = WindowFrame::State::Maximized;
  form.onResize(1920, 1080);
  form.onClose();
  // While maximised, the 1920x1080 resize is not written; the last normal size stays.
  EXPECT_EQ(stored.at("height"), Value(750));
  EXPECT_EQ(stored.at("width"), Value(700));

  form.frame.windowState = WindowFrame::State::Normal;
  form.onResize(640, 520);
  form.onClose();
  EXPECT_EQ(stored.at("height"), Value(520));
  EXPECT_EQ(stored.at("width"), Value(640));
}

// A height of 0 and a width of 1000000 are both ignored, so the frame and its scale stay as they
// were.
TEST_F(Settings, AbsurdWindowSizesAreNotApplied) {
  stored["height"] = 0;
  stored["width"] = 1000000;
  form.onResize(WindowFrame::kDesignedWidth, 500);
  start();
  EXPECT_EQ(form.frame.height, 500);
  EXPECT_EQ(form.frame.width, WindowFrame::kDesignedWidth);
  EXPECT_DOUBLE_EQ(form.frame.tabScale, 1.0);
}

// The fifth write is the last to succeed: Chekcbox1..Chekcbox5 are stored before the store fails.
TEST_F(Settings, AFailedWriteKeepsWhatWasWrittenAndTheWindowCloses) {
  start();
  fakes.settings.writesBeforeFailure = 5;
  // The failing write must not escape onClose().
  EXPECT_NO_THROW(form.onClose());
  EXPECT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored.count("Chekcbox5"), 1u);
  EXPECT_EQ(stored.count("Chekcbox6"), 0u);
}

// A second window over the same fakes must read back every value the first one saved.
TEST_F(Settings, EverythingComesBackAfterARestart) {
  start();
  form.options.preferFrequentPairs.checked = true;
  form.options.preferSeldomNumbers.checked = false;
  form.options.quersummeFrom.setValue(90);
  form.options.overlapLimit.setValue(2);
  form.options.tipCount.setValue(5);
  typeTip(4, {"1", "9", "17", "25", "33", "41"});
  form.setTipField(12, 6, "44");
  form.internetOptions.proxyHost.text = "proxy.example";
  form.internetOptions.proxyPort.text = "3128";
  form.internetOptions.server.text = "http://lotto.example:8080";
  form.slipPrinting.slipTop = 90;
  form.slipPrinting.slipLeft = 31;
  form.slipPrinting.paperFormat = 2;
  form.state.country = 3;
  form.chartTab.statisticsStart.setDate(dayNumber(2000, 1, 2));
  form.onResize(600, 520);
  form.onClose();

  // The new window reads the store written by the first; the form itself is not shared.
  MainWindow again(fakes.services(), dir.file("kalkuat"));
  again.onResize(WindowFrame::kDesignedWidth, 500);
  again.onFirstShow();
  EXPECT_TRUE(again.options.preferFrequentPairs.checked);
  EXPECT_FALSE(again.options.preferSeldomNumbers.checked);
  EXPECT_EQ(again.options.quersummeFrom.value(), 90);
  EXPECT_EQ(again.options.overlapLimit.value(), 2);
  EXPECT_EQ(again.options.tipCount.value(), 5);
  for (int index = 1; index <= 6; ++index)
    EXPECT_EQ(again.tips.text(4, index), form.tips.text(4, index));
  EXPECT_EQ(again.tips.text(12, 6), "44");
  EXPECT_EQ(again.internetOptions.proxyHost.text, "proxy.example");
  EXPECT_EQ(again.internetOptions.proxyPort.text, "3128");
  EXPECT_EQ(again.internetOptions.server.text, "http://lotto.example:8080");
  EXPECT_EQ(again.slipPrinting.slipTop, 90);
  EXPECT_EQ(again.slipPrinting.slipLeft, 31);
  EXPECT_EQ(again.slipPrinting.paperFormat, 2);
  EXPECT_EQ(again.state.country, 3);
  EXPECT_EQ(again.chartTab.statisticsStart.date(), dayNumber(2000, 1, 2));
  EXPECT_EQ(again.frame.height, 520);
  EXPECT_EQ(again.frame.width, 600);
}

// Only stepping recomputes the budget; typing into a spinner alone does not.
TEST_F(Settings, SteppingTheSpinnersRecomputesTheRunBudget) {
  start();
  form.options.runBudgetThousands.setValue(250);  // typed: counts from the next step
  EXPECT_EQ(form.state.runBudget, 100000);
  form.options.tipCount.setValue(11);
  // Stepping the tip count also picks up the typed 250, giving 250000.
  form.tipCountStepped();
  EXPECT_EQ(form.state.runBudget, 250000);
  form.options.runBudgetThousands.setValue(10001);
  form.runBudgetStepped();
  // Stepping with 10001 gives 10000000, so the thousands count is held at 10000.
  EXPECT_EQ(form.state.runBudget, 10000000);
}

}  // namespace
}  // namespace lotto
