// The window and the command line may change the draw file at once: every writer holds
// the draw file's lock from the read it changes to the write, waits for another holder,
// and makes its change afresh when another program changed the file meanwhile.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "draws/draw_entry.h"
#include "draws/draw_file.h"
#include "draws/draw_import.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "platform/file_lock.h"
#include "support/window_fixture.h"

namespace lotto {
namespace {

using testing::FakeHttpClient;
using testing::makeDraw;

// The history ends on Sunday 5 January 2025.
const std::vector<DrawRecord> kHistory = {
    makeDraw(2025, 1, 1, {3, 11, 19, 24, 37, 42}, 8, 4),
    makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7, 4),
};

enum class Writer { EntryAppending, EntryInserting, Removal, Update, Import };

std::string PrintToString(Writer writer) {
  switch (writer) {
    case Writer::EntryAppending:
      return "EntryAppending";
    case Writer::EntryInserting:
      return "EntryInserting";
    case Writer::Removal:
      return "Removal";
    case Writer::Update:
      return "Update";
    case Writer::Import:
      return "Import";
  }
  return "?";
}

class EveryWriter : public testing::WindowTest, public ::testing::WithParamInterface<Writer> {
 protected:
  void SetUp() override { showWith(kHistory, dayNumber(2025, 1, 9)); }

  // The user types this draw into the entry dialog and presses OK.
  void enter(double date, std::array<int, 6> numbers, int zusatzzahl) {
    fakes.ui.onModal = [=](ModalDialog& modal) {
      auto& dialog = dynamic_cast<DrawEntryDialog&>(modal);
      dialog.date.setDate(date);
      for (std::size_t i = 0; i < 6; ++i) dialog.numbers[i].setValue(numbers[i]);
      dialog.numbers[6].setValue(zusatzzahl);
      return ModalResult::Ok;
    };
    form.typeInDraw();
  }

  // Runs the writer's command as the user would.
  void write(Writer writer) {
    switch (writer) {
      case Writer::EntryAppending:
        enter(dayNumber(2025, 1, 8), {9, 8, 7, 6, 5, 4}, 3);
        break;
      case Writer::EntryInserting:
        enter(dayNumber(2024, 12, 29), {9, 8, 7, 6, 5, 4}, 3);
        break;
      case Writer::Removal:
        fakes.ui.answers = {true};
        form.removeShownDraw();
        break;
      case Writer::Update:
        fakes.http.server = [](const std::string& url) {
          return FakeHttpClient::ok(url.find("Datum=20250108") != std::string::npos
                                        ? "20250108,9,8,7,6,5,4,3,"
                                        : "Keine neue Ziehung");
        };
        form.updateDraws();
        break;
      case Writer::Import:
        replaceFileAtomically(dir.file("neu.csv"), "2025-01-08,9,8,7,6,5,4,3\n");
        fakes.ui.files = {ChosenFile{dir.file("neu.csv"), 1}};
        form.importDrawsFromFile();
        break;
    }
  }
};

TEST_P(EveryWriter, WaitsWhileAnotherHoldsTheLockAndWritesAfterwards) {
  const std::string path = dir.file(kDrawFileName);
  const std::string before = readWholeFile(path);
  std::promise<void> locked;
  std::string seenWhileLocked;
  // The other holder: an open file description of its own, as another process has.
  std::thread holder([&] {
    const FileLock lock = lockDrawFile(path);
    locked.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    seenWhileLocked = readWholeFile(path);
  });
  locked.get_future().wait();
  write(GetParam());
  holder.join();
  EXPECT_EQ(seenWhileLocked, before);  // nothing was written while the other held the lock
  EXPECT_NE(readWholeFile(path), before);
  EXPECT_TRUE(fakes.ui.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(DrawFileLock, EveryWriter,
                         ::testing::Values(Writer::EntryAppending, Writer::EntryInserting,
                                           Writer::Removal, Writer::Update, Writer::Import),
                         [](const auto& info) { return PrintToString(info.param); });

// A second process, as the command line beside the window: while it holds the lock the
// import waits, gives up with the German message and leaves the file as it was; once the
// process ends, the import goes through.
TEST(DrawFileLock, AnotherProcessHoldingTheLockMakesTheImportGiveUpUntilItEnds) {
  testing::TempDir dir;
  const std::string path = dir.file(kDrawFileName);
  writeDrawFile(path, kHistory);
  const std::string before = readWholeFile(path);
  const ParsedDrawCsv parsed = parseDrawCsv("2025-01-08,9,8,7,6,5,4,3\n", dayNumber(2025, 1, 9));

  int ready[2];
  int finish[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(finish), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    ::close(finish[1]);
    const FileLock lock = lockDrawFile(path);
    char byte = 'x';
    if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
    static_cast<void>(::read(finish[0], &byte, 1));  // until the parent closes its end
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(finish[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);

  try {
    importDraws(path, parsed, keepStoredDraws, std::chrono::milliseconds(200));
    ADD_FAILURE() << "imported while another process held the lock";
  } catch (const FileBusyError& busy) {
    EXPECT_STREQ(busy.what(), kDrawFileBusyText);
  }
  EXPECT_EQ(readWholeFile(path), before);

  ::close(finish[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(ready[0]);
  EXPECT_EQ(importDraws(path, parsed, keepStoredDraws, std::chrono::milliseconds(200)).added, 1);
}

// The questions are asked without the lock; a draw another program stored meanwhile is
// never lost by a change made from what was read before.
TEST(DrawFileLock, AnImportMergesAfreshWhenTheFileChangedWhileTheUserWasAsked) {
  testing::TempDir dir;
  const std::string path = dir.file(kDrawFileName);
  writeDrawFile(path, kHistory);
  const DrawRecord foreign = makeDraw(2025, 1, 12, {21, 22, 23, 24, 25, 26}, 27);
  const ParsedDrawCsv parsed =
      parseDrawCsv("2025-01-05,1,2,3,4,5,9,7\n2025-01-08,9,8,7,6,5,4,3\n", dayNumber(2025, 1, 20));
  int asked = 0;
  const ImportReport report = importDraws(path, parsed, [&](const auto&) {
    if (++asked == 1) {
      // Another program appends a draw while the question is open.
      appendNewerDrawRecord(path, foreign);
    }
    return true;
  });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(report.added, 1);
  EXPECT_EQ(report.replaced, 1);
  EXPECT_EQ(readDrawFile(path),
            (std::vector<DrawRecord>{kHistory[0], makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 9}, 7, 4),
                                     makeDraw(2025, 1, 8, {9, 8, 7, 6, 5, 4}, 3), foreign}));
}

class ChangedMeanwhile : public testing::WindowTest {
 protected:
  void SetUp() override { showWith(kHistory, dayNumber(2025, 1, 20)); }
  const DrawRecord foreign = makeDraw(2025, 1, 8, {21, 22, 23, 24, 25, 26}, 27, 4);
};

TEST_F(ChangedMeanwhile, AnEntryIsMadeFromWhatTheFileHoldsOnceTheDialogCloses) {
  fakes.ui.onModal = [this](ModalDialog& modal) {
    appendNewerDrawRecord(dir.file(kDrawFileName), foreign);  // stored while the dialog is open
    auto& dialog = dynamic_cast<DrawEntryDialog&>(modal);
    dialog.date.setDate(dayNumber(2025, 1, 3));  // between two stored draws: a rewrite
    for (std::size_t i = 0; i < 6; ++i) dialog.numbers[i].setValue(static_cast<int>(i) + 10);
    dialog.numbers[6].setValue(40);
    return ModalResult::Ok;
  };
  // A Friday: the weekday question, asked again on the file as it is now.
  fakes.ui.answers = {true, true};
  form.typeInDraw();
  EXPECT_EQ(fakes.ui.questions.size(), 2u);
  EXPECT_EQ(
      readDrawFile(dir.file(kDrawFileName)),
      (std::vector<DrawRecord>{kHistory[0], makeDraw(2025, 1, 3, {10, 11, 12, 13, 14, 15}, 40, 4),
                               kHistory[1], foreign}));
  EXPECT_EQ(form.state.workingDate, foreign.date);
}

TEST_F(ChangedMeanwhile, TheUpdateDoesNotAppendADrawAnotherProgramStoredMeanwhile) {
  const DrawRecord later = makeDraw(2025, 1, 12, {31, 32, 33, 34, 35, 36}, 37, 4);
  fakes.http.server = [this, later](const std::string& url) {
    if (url.find("Datum=20250108") != std::string::npos) {
      appendNewerDrawRecord(dir.file(kDrawFileName), foreign);  // the import got there first
      return FakeHttpClient::ok("20250108,21,22,23,24,25,26,27,");
    }
    if (url.find("Datum=20250112") != std::string::npos) {
      return FakeHttpClient::ok("20250112,31,32,33,34,35,36,37,");
    }
    return FakeHttpClient::ok("Keine neue Ziehung");
  };
  form.updateDraws();
  EXPECT_EQ(readDrawFile(dir.file(kDrawFileName)),
            (std::vector<DrawRecord>{kHistory[0], kHistory[1], foreign, later}));
}

}  // namespace
}  // namespace lotto
