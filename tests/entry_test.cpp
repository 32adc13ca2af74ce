/*
 * Drives the draw entry and removal commands through the window fixture, with faked dialogs,
 * questions and clock in place of the user. Each test starts from the three-draw kHistory with
 * today in 2026, lets enter() fill the entry dialog and press OK, then checks the bytes of the
 * draw file and what the window shows. Together they cover appending, inserting and replacing by
 * date, refusals and the questions asked, the spare byte, empty and missing files, failed rewrites
 * and planted links. The last test checks the helpers that compute the new list of records.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "draws/draw_entry.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "support/window_fixture.h"

namespace lotto {
namespace {

using testing::makeDraw;

const std::vector<DrawRecord> kHistory = {
    makeDraw(2025, 1, 5, {3, 11, 19, 24, 37, 42}, 8, 4),
    makeDraw(2025, 1, 12, {1, 2, 3, 4, 5, 6}, 7, 4),
    makeDraw(2025, 1, 15, {10, 20, 30, 40, 41, 45}, 9, 7),
};

// Each test gets a fresh file holding kHistory, shown in the window with today set to 1 January
// 2026, so every 2025 date in these tests lies in the past.
class DrawEntry : public testing::WindowTest {
 protected:
  void SetUp() override { showWith(kHistory, dayNumber(2026, 1, 1)); }

  // stored() decodes the records while fileSize() counts raw bytes, so a test can tell an append
  // (16 bytes more) from a rewrite in place (the same size).
  std::vector<DrawRecord> stored() { return readDrawFile(dir.file(kDrawFileName)); }
  std::size_t fileSize() { return readWholeFile(dir.file(kDrawFileName)).size(); }

  // The user types this draw into the dialog and presses OK.
  void enter(int year, int month, int day, std::array<int, 6> numbers, int zusatzzahl) {
    // onModal runs when the dialog opens. It first records what the dialog was preset with and
    // whether the spare field is visible, then overwrites the date and all seven number fields and
    // returns OK.
    fakes.ui.onModal = [=, this](ModalDialog& modal) {
      auto& dialog = dynamic_cast<DrawEntryDialog&>(modal);
      presets.push_back(dialog.enteredDraw());
      spareVisible = dialog.spareVisible;
      dialog.date.setDate(dayNumber(year, month, day));
      for (std::size_t i = 0; i < 6; ++i) dialog.numbers[i].setValue(numbers[i]);
      dialog.numbers[6].setValue(zusatzzahl);
      return ModalResult::Ok;
    };
    form.typeInDraw();
  }

  std::vector<DrawRecord> presets;  // what the dialog showed when it opened
  // The default is true, so a test only sees false when the dialog really hid the spare field.
  bool spareVisible = true;
};

TEST_F(DrawEntry, ANewerDrawIsAppendedWithItsNumbersSorted) {
  const std::size_t before = fileSize();
  enter(2025, 1, 19, {40, 3, 17, 8, 45, 1}, 2);
  // Exactly one 16-byte record more: a date after the newest draw is appended, not written by a
  // rewrite.
  EXPECT_EQ(fileSize(), before + 16);
  // The dialog opened with the newest draw and its spare byte, "S:" hidden.
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(presets[0].date, kHistory.back().date);
  EXPECT_EQ(presets[0].spare(), 7);
  EXPECT_FALSE(spareVisible);

  // 40,3,17,8,45,1 is stored sorted as 1,3,8,17,40,45, and the spare byte 7 is copied from the
  // newest draw rather than typed in.
  EXPECT_EQ(stored().back(), makeDraw(2025, 1, 19, {1, 3, 8, 17, 40, 45}, 2, 7));
  EXPECT_EQ(form.state.workingDate, dayNumber(2025, 1, 19));
  EXPECT_EQ(form.drawOnShow.chosenDate.date(), dayNumber(2025, 1, 19));
  EXPECT_EQ(form.drawOnShow.shownDrawText.caption, "So 19.01.25    1  3  8  17  40  45 Z:2");
  // Position 3 is the zero-based index of the new draw, behind the three stored ones.
  EXPECT_EQ(form.drawOnShow.shownPosition, 3);
}

TEST_F(DrawEntry, ADrawOfAStoredDateReplacesItWhenTheUserSaysSo) {
  const std::size_t before = fileSize();
  fakes.ui.answers = {true};
  // The question lists both draws with sorted numbers and their Zusatzzahl: the stored 1..6 Z:7
  // would be replaced by 4..9 Z:3.
  enter(2025, 1, 12, {9, 8, 7, 6, 5, 4}, 3);
  EXPECT_EQ(fakes.ui.questions,
            std::vector<std::string>{"Ziehung eingeben: Am So 12.01.25 ist schon die Ziehung 1 2 "
                                     "3 4 5 6 Z:7 gespeichert. Durch 4 5 6 7 8 9 Z:3 ersetzen?"});
  EXPECT_EQ(fileSize(), before);
  const auto records = stored();
  // Rewritten in place: the spare byte becomes 7, the newest draw's, not the 4 that the replaced
  // record had.
  EXPECT_EQ(records[1], makeDraw(2025, 1, 12, {4, 5, 6, 7, 8, 9}, 3, 7));
  EXPECT_EQ(records[0], kHistory[0]);
  EXPECT_EQ(records[2], kHistory[2]);
  // No file of this name is left beside the history after the rewrite.
  EXPECT_FALSE(fileExists(dir.file("ZahlenAT.dat~")));
  // The working date goes to the newest stored date, not to the 12 January that was entered.
  EXPECT_EQ(form.state.workingDate, kHistory.back().date);  // the newest stored date
  EXPECT_EQ(form.drawOnShow.chosenDate.date(), kHistory.back().date);
}

TEST_F(DrawEntry, ADrawOfTheNewestDateReplacesItRatherThanFollowingIt) {
  const std::size_t before = fileSize();
  fakes.ui.answers = {true};
  enter(2025, 1, 15, {44, 2, 13, 26, 31, 5}, 18);
  // The size stays the same: a draw dated like the newest one replaces it, where a later date
  // would add 16 bytes.
  EXPECT_EQ(fileSize(), before);
  const auto records = stored();
  ASSERT_EQ(records.size(), kHistory.size());
  EXPECT_EQ(records[0], kHistory[0]);
  EXPECT_EQ(records[1], kHistory[1]);
  EXPECT_EQ(records[2], makeDraw(2025, 1, 15, {2, 5, 13, 26, 31, 44}, 18, 7));
  EXPECT_EQ(form.drawOnShow.shownDrawText.caption, "Mi 15.01.25    2  5  13  26  31  44 Z:18");
}

TEST_F(DrawEntry, ADrawBetweenTwoIsInsertedThere) {
  enter(2025, 1, 8, {1, 2, 3, 4, 5, 6}, 7);
  const auto records = stored();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], kHistory[0]);
  EXPECT_EQ(records[1].date, dayNumber(2025, 1, 8));
  EXPECT_EQ(records[2], kHistory[1]);
  EXPECT_EQ(records[3], kHistory[2]);
  // A draw before the first one goes to the front.
  enter(2024, 12, 29, {1, 2, 3, 4, 5, 6}, 7);
  // 29 December 2024 lies before every stored date, so the new draw becomes record 0.
  EXPECT_EQ(stored().front().date, dayNumber(2024, 12, 29));
}

// What can be no draw is refused with a message that names why, and nothing is stored.
TEST_F(DrawEntry, AnImpossibleDrawIsRefusedAndNothingIsStored) {
  struct Case {
    std::array<int, 6> numbers;
    int zusatzzahl;
    int year, month, day;
    const char* message;
  };
  const Case cases[] = {
      {{1, 1, 24, 32, 36, 42},
       37,
       2025,
       1,
       19,
       "Die Ziehung kann nicht gespeichert werden: die Zahl 1 steht zweimal darin."},
      {{1, 3, 24, 32, 36, 42},
       24,
       2025,
       1,
       19,
       "Die Ziehung kann nicht gespeichert werden: die Zusatzzahl 24 ist eine der sechs "
       "Zahlen."},
      {{1, 3, 24, 32, 36, 42},
       37,
       2026,
       1,
       4,
       "Die Ziehung kann nicht gespeichert werden: der 04.01.2026 liegt nach dem heutigen Tag."},
      // The newest draw's date: the preset with one number changed must not replace it.
      {{10, 10, 30, 40, 41, 45},
       9,
       2025,
       1,
       15,
       "Die Ziehung kann nicht gespeichert werden: die Zahl 10 steht zweimal darin."},
  };
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    fakes.ui.errors.clear();
    // Two yes answers are queued so that any question asked would let the draw through; each
    // refusal must come before any question, which the empty questions list then proves.
    fakes.ui.answers = {true, true};
    enter(c.year, c.month, c.day, c.numbers, c.zusatzzahl);
    EXPECT_EQ(fakes.ui.errors, std::vector<std::string>{c.message});
    EXPECT_TRUE(fakes.ui.questions.empty());
    EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  }
  // After all four refusals the date picker still shows the newest stored draw.
  EXPECT_EQ(form.drawOnShow.chosenDate.date(), kHistory.back().date);
}

// A draw on another day than Wednesday or Sunday may be right (an extra draw): the entry
// asks, and a no stores nothing. Replacing a stored draw is asked too.
TEST_F(DrawEntry, AnOtherWeekdayAndAReplacementAreAsked) {
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  // With no answers queued, each question gets a no, so nothing is stored.
  enter(2025, 1, 17, {1, 2, 3, 4, 5, 6}, 7);  // a Friday, answered no
  EXPECT_EQ(fakes.ui.questions,
            std::vector<std::string>{"Ziehung eingeben: Der 17.01.2025 ist ein Freitag, kein "
                                     "Ziehungstag (Mittwoch oder Sonntag). Die Ziehung trotzdem "
                                     "speichern?"});
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  fakes.ui.questions.clear();
  enter(2025, 1, 12, {9, 8, 7, 6, 5, 4}, 3);  // a replacement, answered no
  EXPECT_EQ(fakes.ui.questions.size(), 1u);
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  fakes.ui.questions.clear();
  // 6..1 Z:7 sorts to the stored 1..6 Z:7, so there is nothing to replace and no question is
  // asked.
  enter(2025, 1, 12, {6, 5, 4, 3, 2, 1}, 7);  // the stored draw as it is: nothing to ask
  EXPECT_TRUE(fakes.ui.questions.empty());
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);

  fakes.ui.answers = {true};
  enter(2025, 1, 17, {1, 2, 3, 4, 5, 6}, 7);
  // Answered yes, the Friday draw is appended last, with the newest draw's spare byte 7.
  EXPECT_EQ(stored().back(), makeDraw(2025, 1, 17, {1, 2, 3, 4, 5, 6}, 7, 7));
}

TEST_F(DrawEntry, TheSpareByteComesFromTheNewestDrawWithinOneToTen) {
  // Each pair is the newest draw's spare byte and the byte the entry stores: 0 is raised to 1, 200
  // is lowered to 10, and 3 stays 3.
  for (const auto& [spare, expected] : {std::pair{0, 1}, std::pair{200, 10}, std::pair{3, 3}}) {
    SCOPED_TRACE(spare);
    writeDraws({makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7, spare)});
    enter(2025, 1, 8, {1, 2, 3, 4, 5, 6}, 7);
    EXPECT_EQ(stored().back().spare(), expected);
  }
}

TEST_F(DrawEntry, CancellingStoresNothing) {
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  form.drawOnShow.chosenDate.setDate(dayNumber(2025, 1, 6));
  // Choosing 6 January shows the 12 January draw at position 1 first, so the view can be seen to
  // move afterwards.
  form.checkTipsAgainstChosenDraw();
  fakes.ui.onModal = [](ModalDialog&) { return ModalResult::Abort; };
  form.typeInDraw();
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  EXPECT_EQ(form.drawOnShow.chosenDate.date(),
            kHistory.back().date);  // the check shows the newest draw
  // Position 2 is the newest of the three stored draws.
  EXPECT_EQ(form.drawOnShow.shownPosition, 2);
}

TEST_F(DrawEntry, IntoAnEmptyFileTheDrawBecomesTheOnlyRecord) {
  writeDraws({});
  fakes.clock.todayValue = dayNumber(2026, 3, 4);
  enter(2026, 3, 1, {5, 4, 3, 2, 1, 45}, 44);
  ASSERT_EQ(presets.size(), 1u);
  // With no draw stored, the dialog is preset with today's date, 45 in every field and the spare
  // byte 10, and the stored record keeps that spare byte.
  EXPECT_EQ(presets[0], makeDraw(2026, 3, 4, {45, 45, 45, 45, 45, 45}, 45, 10));
  EXPECT_EQ(stored(), (std::vector<DrawRecord>{makeDraw(2026, 3, 1, {1, 2, 3, 4, 5, 45}, 44, 10)}));
  EXPECT_EQ(form.drawOnShow.shownDrawText.caption, "So 01.03.26    1  2  3  4  5  45 Z:44");
}

TEST_F(DrawEntry, MissingFileFailsBeforeTheDialog) {
  std::remove(dir.file(kDrawFileName).c_str());
  EXPECT_THROW(form.typeInDraw(), InOutError);
  // The missing file is found before the dialog would open, so no modal was counted.
  EXPECT_EQ(fakes.ui.modals, 0);
  EXPECT_THROW(form.removeShownDraw(), InOutError);
  EXPECT_FALSE(fileExists(dir.file("Zahlen.da~")));
  // A busyDepth back at 0 means every busy indicator raised by the two failing commands was also
  // lowered.
  EXPECT_EQ(fakes.ui.busyDepth, 0);
}

TEST_F(DrawEntry, AFailedRewriteLeavesTheOldHistoryWhole) {
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  const std::vector<std::string> names = testing::namesIn(dir.path());
  {
    // A 10-byte limit is less than a single 16-byte record.
    const testing::FileSizeLimit full(10);  // no rewrite gets far
    fakes.ui.answers = {true};
    // A replacement needs a rewrite, which the limit makes fail, so the history stays byte for
    // byte as it was.
    EXPECT_THROW(enter(2025, 1, 12, {9, 8, 7, 6, 5, 4}, 3), InOutError);
    EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);

    fakes.ui.answers = {true};
    EXPECT_THROW(form.removeShownDraw(), InOutError);
  }
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  // No temporary file left behind; the writers' lock file stays beside the draw file.
  std::vector<std::string> expected = names;
  // The lock file is named after the draw file with ".lock" added, and it is the only new name
  // expected in the directory.
  expected.push_back(std::string(kDrawFileName) + ".lock");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(testing::namesIn(dir.path()), expected);
  EXPECT_EQ(fakes.ui.busyDepth, 0);
}

// A link planted under the name the program once used for its temporary file is never
// followed: the file it points to stays as it is, and the history stays a file of its own.
TEST_F(DrawEntry, APlantedLinkIsNeverFollowed) {
  std::ofstream(dir.file("victim")) << "someone else's file";
  // Both names point at the victim file, so a rewrite that opened either name would change it.
  ASSERT_EQ(symlink(dir.file("victim").c_str(), dir.file("ZahlenAT.dat~").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("victim").c_str(), dir.file("Zahlen.da~").c_str()), 0);
  enter(2025, 1, 8, {9, 8, 7, 6, 5, 4}, 3);  // between two stored draws: a rewrite
  ASSERT_EQ(stored().size(), kHistory.size() + 1);
  fakes.ui.answers = {true};
  // With one yes queued, the removal rewrites the file too, so both rewrite paths meet the planted
  // names.
  form.removeShownDraw();
  EXPECT_EQ(readWholeFile(dir.file("victim")), "someone else's file");
  struct stat st {};
  ASSERT_EQ(lstat(dir.file(kDrawFileName).c_str(), &st), 0);
  // lstat does not follow links, so S_ISREG shows that the history is a regular file and not a
  // link.
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(stored().size(), kHistory.size());  // one entered, one removed
}

using DrawRemoval = DrawEntry;

TEST_F(DrawRemoval, AsksFirstAndRemovesOnYesOnly) {
  form.drawOnShow.chosenDate.setDate(kHistory[1].date);
  // Showing the 12 January draw makes it the draw that removeShownDraw targets.
  form.checkTipsAgainstChosenDraw();
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  form.removeShownDraw();  // answered no
  EXPECT_EQ(fakes.ui.questions,
            std::vector<std::string>{"Ziehung löschen: Ziehung vom So 12.01.25 löschen?"});
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  // After the no, the shown draw is still the 12 January one.
  EXPECT_EQ(form.drawOnShow.shownDate, kHistory[1].date);
}

TEST_F(DrawRemoval, RemovesTheDrawOnShowAndShowsTheNextLaterOne) {
  form.drawOnShow.chosenDate.setDate(kHistory[1].date);
  form.checkTipsAgainstChosenDraw();
  // Two yes answers, one for each removal below.
  fakes.ui.answers = {true, true};
  form.removeShownDraw();
  EXPECT_EQ(stored(), (std::vector<DrawRecord>{kHistory[0], kHistory[2]}));
  EXPECT_FALSE(fileExists(dir.file("Zahlen.da~")));
  EXPECT_EQ(form.drawOnShow.shownDate, kHistory[2].date);
  // The next later draw, 15 January, now sits at index 1 of the two records that are left.
  EXPECT_EQ(form.drawOnShow.shownPosition, 1);

  form.removeShownDraw();  // the newest draw: the one before it becomes the newest shown
  EXPECT_EQ(stored(), (std::vector<DrawRecord>{kHistory[0]}));
  EXPECT_EQ(form.drawOnShow.shownDate, kHistory[0].date);
}

TEST(DrawEntryHelpers, InsertionKeepsTheOrderAndReplacesTheSameDate) {
  const DrawRecord late = makeDraw(2025, 2, 1, {1, 2, 3, 4, 5, 6}, 7);
  // withDrawEntered places the draw by date: a later date goes last, an empty list becomes just
  // this draw, and an equal date replaces the stored draw in place.
  EXPECT_EQ(withDrawEntered(kHistory, late).back(), late);
  EXPECT_EQ(withDrawEntered({}, late), std::vector<DrawRecord>{late});
  const DrawRecord same = makeDraw(2025, 1, 5, {7, 8, 9, 10, 11, 12}, 13);
  EXPECT_EQ(withDrawEntered(kHistory, same),
            (std::vector<DrawRecord>{same, kHistory[1], kHistory[2]}));
  // withoutDrawsOf drops the records of the given date and keeps the rest in their order.
  EXPECT_EQ(withoutDrawsOf(kHistory, kHistory[0].date),
            (std::vector<DrawRecord>{kHistory[1], kHistory[2]}));
}

}  // namespace
}  // namespace lotto
