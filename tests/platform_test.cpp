/*
 * Tests the platform layer: serial day numbers and weekdays, German date formats, integer parsing,
 * UTF-8 and control-character checks, file writing, program folders and file locks. Day numbers
 * count from 30.12.1899 as day 0, and weekdays run from 1 for Sunday to 7 for Saturday. The FileIo
 * fixture and its ChosenFile subclass give each test a fresh temporary folder, and Environment
 * restores HOME and XDG_DATA_HOME afterwards. Cases that depend on a file or folder being
 * unwritable or unreadable skip under root, since permission bits do not bind root.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/file_lock.h"
#include "platform/german.h"
#include "platform/program_folders.h"
#include "platform/text_safety.h"
#include "support/fixtures.h"

namespace lotto {
namespace {

// One calendar date, its expected day number and its weekday on the 1 (Sunday) to 7 (Saturday)
// scale.
struct DateCase {
  int year, month, day;
  double dayNumber;
  int weekday;
};

// Each case is checked three ways: date to number, number back to date, and number to weekday. For
// example, 31.12.1899 is day 1 and a Sunday (1), and 01.01.1900 is day 2, a Monday (2).
TEST(Dates, DayNumbersAndWeekdays) {
  const DateCase cases[] = {
      {1899, 12, 30, 0, 7},  // day 0 is a Saturday
      {1899, 12, 31, 1, 1},  // Sunday
      {1900, 1, 1, 2, 2},
      {1955, 10, 9, 20371, 1},  // earliest date of the database picker, a Sunday
      {1986, 9, 7, 31662, 1},   // first draw, a Sunday
      {2000, 2, 29, 36585, 3},  // leap day
      {2025, 1, 5, 45662, 1},   // Sunday
      {2026, 8, 19, 46253, 4},  // Wednesday
      {2026, 8, 21, 46255, 6},  // Friday
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.dayNumber);
    EXPECT_EQ(civilDate(c.dayNumber), (CivilDate{c.year, c.month, c.day}));
    EXPECT_EQ(dayOfWeek(c.dayNumber), c.weekday);
  }
}

TEST(Dates, RoundingToDaysAndOddValues) {
  EXPECT_EQ(roundToDay(45662.4), 45662);
  EXPECT_EQ(roundToDay(45662.5), 45662);  // half to even
  // 45663.5 lies halfway, and 45664 is the even neighbour, so this rounds up where 45662.5 rounded
  // down.
  EXPECT_EQ(roundToDay(45663.5), 45664);
  // A damaged file can hold anything in the date bytes; nothing may crash or loop.
  for (double odd : {-1.0e300, 1.0e300, -0.5, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    // The weekday must stay within 1..7 even for NaN, infinities and huge magnitudes.
    const int weekday = dayOfWeek(odd);
    EXPECT_GE(weekday, 1);
    EXPECT_LE(weekday, 7);
    (void)civilDate(odd);
    // Of these odd values only -0.5 lies inside the showable range; the huge values, NaN and
    // infinity all fall outside it.
    EXPECT_EQ(isShowableDate(odd), odd == -0.5);
  }
  // The dates a date field shows: 1 January 100 to 31 December 9999.
  EXPECT_EQ(dayNumber(100, 1, 1), kEarliestDate);
  EXPECT_EQ(dayNumber(9999, 12, 31), kLatestDate);
  EXPECT_TRUE(isShowableDate(kEarliestDate));
  EXPECT_TRUE(isShowableDate(kLatestDate));
  // Both bounds are inclusive, so one day past either end is refused.
  EXPECT_FALSE(isShowableDate(kLatestDate + 1));
  EXPECT_FALSE(isShowableDate(kEarliestDate - 1));
}

TEST(German, DrawDateFormat) {
  EXPECT_EQ(formatDrawDate(dayNumber(2025, 1, 5)), "So 05.01.25");
  EXPECT_EQ(formatDrawDate(dayNumber(2026, 8, 21)), "Fr 21.08.26");
  EXPECT_EQ(formatDrawDate(dayNumber(1999, 12, 29)), "Mi 29.12.99");
  // These take the same 1..7 numbering as dayOfWeek, so 4 is Wednesday and 7 is Saturday.
  EXPECT_EQ(longWeekdayName(4), "Mittwoch");
  EXPECT_EQ(shortWeekdayName(7), "Sa");
  // The form the draw service asks by.
  EXPECT_EQ(compactDate(dayNumber(1955, 10, 12)), "19551012");
  EXPECT_EQ(compactDate(dayNumber(2025, 1, 8)), "20250108");
}

// tryToInteger accepts an optional sign and decimal digits, leading zeros included, within the
// int32 range. It returns an empty optional instead of throwing. "2147483648" is one past
// INT32_MAX and is refused, while "-2147483648" is accepted. Spaces, hex, exponents and a doubled
// sign are all refused.
TEST(Convert, TextToInteger) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"7", 7},
      {"07", 7},
      {"+5", 5},
      {"-5", -5},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"99999999999", {}},
      {"", {}},
      {"-", {}},
      {"+", {}},
      {" 5", {}},
      {"5 ", {}},
      {"0x10", {}},
      {"1e3", {}},
      {"4a", {}},
      {"--5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(tryToInteger(c.text), c.value);
  }
  // toInteger is the throwing form: on bad text it raises ConversionError with a German message
  // that quotes the input.
  EXPECT_EQ(toInteger("45"), 45);
  try {
    toInteger("x");
    FAIL() << "no exception";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'x' ist kein gültiger Integerwert");
  }
}

// decodeUtf8 yields the code points, or nullopt for any malformed input. At the end of the loop,
// findTextFault must report InvalidUtf8 for exactly the cases where decoding fails. Overlong forms
// are refused: E0 9F BF would give U+07FF in three bytes, though two suffice. Surrogates and
// anything above U+10FFFF are refused as well.
TEST(TextSafety, DecodesOnlyWellFormedUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::u32string> decoded;
  };
  const Case cases[] = {
      {"empty", "", U""},
      {"ASCII", "http://b/?a=1", U"http://b/?a=1"},
      {"umlauts", "\xC3\xA4\xC3\x9F", U"\u00E4\u00DF"},
      {"the euro sign", "\xE2\x82\xAC", U"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      // The first and last code point of each length, and those around the surrogates.
      {"U+0080", "\xC2\x80", U"\u0080"},
      {"U+07FF", "\xDF\xBF", U"\u07FF"},
      {"U+0800", "\xE0\xA0\x80", U"\u0800"},
      {"U+D7FF", "\xED\x9F\xBF", U"\uD7FF"},
      {"U+E000", "\xEE\x80\x80", U"\uE000"},
      {"U+FFFF", "\xEF\xBF\xBF", U"\uFFFF"},
      {"U+10000", "\xF0\x90\x80\x80", U"\U00010000"},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      // Overlong forms.
      {"C0 80 for U+0000", "\xC0\x80", std::nullopt},
      {"C1 BF for U+007F", "\xC1\xBF", std::nullopt},
      {"E0 80 80 for U+0000", "\xE0\x80\x80", std::nullopt},
      {"E0 9F BF for U+07FF", "\xE0\x9F\xBF", std::nullopt},
      {"F0 8F BF BF for U+FFFF", "\xF0\x8F\xBF\xBF", std::nullopt},
      // Surrogates, above U+10FFFF, bytes UTF-8 never uses.
      {"U+D800", "\xED\xA0\x80", std::nullopt},
      {"U+DFFF", "\xED\xBF\xBF", std::nullopt},
      {"U+110000", "\xF4\x90\x80\x80", std::nullopt},
      {"F5", "\xF5\x80\x80\x80", std::nullopt},
      {"five bytes", "\xF8\x88\x80\x80\x80", std::nullopt},
      {"FF", "a\xFF", std::nullopt},
      // Sequences cut short or broken.
      {"a lone continuation byte", "a\x80", std::nullopt},
      {"two of three bytes at the end", "ab\xE2\x82", std::nullopt},
      {"one of two bytes before ASCII",
       "\xC3"
       "a",
       std::nullopt},
      {"three of four bytes", "\xF0\x9F\x98", std::nullopt},
      {"Windows-1252 for a-umlaut", "b\xE4r", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeUtf8(c.bytes), c.decoded);
    EXPECT_EQ(findTextFault(c.bytes) == TextFault::InvalidUtf8, !c.decoded.has_value());
  }
}

// The boundaries are probed pairwise. Refused are C0 controls, DEL, 0x80..0x9F, the zero-width and
// bidi marks, U+2028/2029, the BOM, U+FFF9 and the tag range E0001..E007F. Their neighbours 0x20,
// 0xA0, 0x200A, 0x2010, 0x202F, U+FFFD and 0xE0080 pass.
TEST(TextSafety, ControlAndFormatCharacters) {
  struct Case {
    char32_t codePoint;
    bool refused;
  };
  const Case cases[] = {
      {0x0000, true},   {0x0009, true},    {0x001F, true},   {0x0020, false}, {0x007E, false},
      {0x007F, true},   {0x0080, true},    {0x0085, true},   {0x009F, true},  {0x00A0, false},
      {0x00AD, true},   {0x00E4, false},   {0x061C, true},   {0x200A, false}, {0x200B, true},
      {0x200E, true},   {0x200F, true},    {0x2010, false},  {0x2027, false}, {0x2028, true},
      {0x2029, true},   {0x202A, true},    {0x202E, true},   {0x202F, false}, {0x2060, true},
      {0x2066, true},   {0x2069, true},    {0x20AC, false},  {0xFEFF, true},  {0xFFFD, false},
      {0xFFF9, true},   {0x1D173, true},   {0x1F600, false}, {0xE0001, true}, {0xE007F, true},
      {0xE0080, false}, {0x10FFFF, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
    EXPECT_EQ(isControlOrFormat(c.codePoint), c.refused);
  }
}

// findTextFault reports the first fault met from the left. In "\x01\xFF" the control byte comes
// first, so the result is ControlOrFormat; in "\xFF\x01" the broken byte wins. C2 85 encodes NEL,
// a C1 control, and E2 80 AE encodes U+202E.
TEST(TextSafety, TheFirstFaultOfAText) {
  struct Case {
    const char* name;
    std::string text;
    TextFault fault;
  };
  const Case cases[] = {
      {"plain", "https://b.example/k\xC3\xB6rbchen?a=\xE2\x82\xAC", TextFault::None},
      {"NEL", "http://b/\xC2\x85", TextFault::ControlOrFormat},
      {"a right-to-left override", "http://b/\xE2\x80\xAEgpj.exe", TextFault::ControlOrFormat},
      {"DEL", "http://b/\x7F", TextFault::ControlOrFormat},
      {"a control before bad bytes", "\x01\xFF", TextFault::ControlOrFormat},
      {"bad bytes before a control", "\xFF\x01", TextFault::InvalidUtf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findTextFault(c.text), c.fault);
  }
}

// Each test gets its own TempDir, and target and temp are file names inside it.
class FileIo : public ::testing::Test {
 protected:
  testing::TempDir dir;
  std::string target = dir.file("data.bin");
  std::string temp = dir.file("data.bin~");  // the name of the temporary file of old

  // The setup writes with a plain ofstream, so it does not depend on the functions under test.
  void writePlain(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
};

TEST_F(FileIo, MissingFileIsFileNotFound) {
  EXPECT_FALSE(fileExists(target));
  try {
    readWholeFile(target);
    FAIL() << "no exception";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), kIoFileNotFound);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the prefix.
    EXPECT_EQ(std::string(e.what()).rfind("E/A-Fehler 2", 0), 0u) << e.what();
  }
}

// The replaced file must keep its 0640 mode. The directory listing then proves that no temporary
// file is left next to it.
TEST_F(FileIo, ReplaceWritesNewContentKeepsTheModeAndLeavesNoTemporaryFile) {
  writePlain(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  replaceFileAtomically(target, "new content");
  EXPECT_EQ(readWholeFile(target), "new content");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testing::namesIn(dir.path()), std::vector<std::string>{"data.bin"});
  // A new file gets the mode any new file gets.
  const mode_t mask = ::umask(027);
  replaceFileAtomically(dir.file("new.bin"), "x");
  ::umask(mask);
  ASSERT_EQ(::stat(dir.file("new.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileIo, FailedWriteOfTheTemporaryFileLeavesTheOldFileWhole) {
  writePlain(target, "the old history");
  try {
    // The limit is in force only inside the try block; unwinding from the throw destroys it, so
    // the reads after the catch run unlimited. Writing 4096 bytes into a file capped at 100 must
    // fail with kIoDiskFull, and the message must name the target.
    const testing::FileSizeLimit full(100);
    replaceFileAtomically(target, std::string(4096, 'x'));
    FAIL() << "no exception";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), kIoDiskFull);
    EXPECT_NE(std::string(e.what()).find(target), std::string::npos) << e.what();
  }
  EXPECT_EQ(readWholeFile(target), "the old history");
  EXPECT_EQ(testing::namesIn(dir.path()), std::vector<std::string>{"data.bin"})
      << "the temporary file was left behind";
}

TEST_F(FileIo, FailedRenameLeavesTheOldFileWhole) {
  // A folder in the way of the target cannot be replaced by a file.
  const std::string folder = dir.file("folder");
  // A non-empty folder cannot be renamed over by a file, so the replace must throw and leave the
  // folder and its content alone.
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  writePlain(folder + "/inside", "kept");
  EXPECT_THROW(replaceFileAtomically(folder, "new"), InOutError);
  EXPECT_EQ(readWholeFile(folder + "/inside"), "kept");
  EXPECT_EQ(testing::namesIn(dir.path()), std::vector<std::string>{"folder"});
}

// Links and files planted under the names the program once used for its temporary files
// (the target's name with "~") are neither followed nor overwritten.
TEST_F(FileIo, APlantedLinkOrFileIsNeitherFollowedNorOverwritten) {
  writePlain(dir.file("victim"), "someone else's");
  // A link sits at the old temporary name and points at victim. A write that followed it would
  // change victim.
  ASSERT_EQ(::symlink(dir.file("victim").c_str(), temp.c_str()), 0);
  writePlain(dir.file("other.bin~"), "the user's own file");
  replaceFileAtomically(target, "new");
  replaceFileAtomically(dir.file("other.bin"), "new");
  EXPECT_EQ(readWholeFile(dir.file("victim")), "someone else's");
  EXPECT_EQ(readWholeFile(dir.file("other.bin~")), "the user's own file");
  struct stat st {};
  // lstat, not stat, is used so that a link left at the target would show as a link; the target
  // must be a regular file.
  ASSERT_EQ(::lstat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(readWholeFile(target), "new");
}

// A file the user chose in a dialog is saved as a careful editor saves it. Some cases need a
// user for whom a file or folder can be read-only: they run again as such a user.
class ChosenFile : public FileIo {
 protected:
  // Permission bits do not restrict root, so cases that need a refused write skip there.
  static bool root() { return ::geteuid() == 0; }
  static mode_t modeOf(const std::string& path) {
    struct stat st {};
    // A failed stat gives 0, which differs from every mode expected in these tests.
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
  }
};

// The link target is relative and resolves against the link's folder. Saving must write through
// the link, keep the real file's 0600 mode and leave no temporary file beside it.
TEST_F(ChosenFile, ALinkStaysALinkAndTheFileItPointsToIsReplaced) {
  createFolderIfMissing(dir.file("real"));
  writePlain(dir.file("real/liste.blw"), "old");
  ASSERT_EQ(::chmod(dir.file("real/liste.blw").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("real/liste.blw", target.c_str()), 0);
  saveChosenFile(target, "new");
  struct stat st {};
  ASSERT_EQ(::lstat(target.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(readWholeFile(dir.file("real/liste.blw")), "new");
  EXPECT_EQ(modeOf(dir.file("real/liste.blw")), 0600u);
  EXPECT_EQ(testing::namesIn(dir.file("real")), std::vector<std::string>{"liste.blw"});
  // A plain new file in a writable folder.
  saveChosenFile(dir.file("neu.blt"), "1,2,3,4,5,6\r\n");
  EXPECT_EQ(readWholeFile(dir.file("neu.blt")), "1,2,3,4,5,6\r\n");
}

// The refusal carries kIoAccessDenied and the exact German text with the path, and neither the
// content nor the 0444 mode may change.
TEST_F(ChosenFile, AFileTheUserMayNotWriteIsRefusedAndLeftAsItIs) {
  if (root()) GTEST_SKIP() << "every file is writable for root";
  writePlain(target, "protected");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  try {
    saveChosenFile(target, "new");
    FAIL() << "no exception";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), kIoAccessDenied);
    EXPECT_EQ(std::string(e.what()), "Dateizugriff verweigert\nDatei: " + target);
  }
  EXPECT_EQ(readWholeFile(target), "protected");
  EXPECT_EQ(modeOf(target), 0444u);
}

// The 0555 folder takes no new entry, so no temporary file can be made beside the target. The
// writable file is instead rewritten in place, and the longer old content must be cut to the new
// length. The folder is opened again before the checks so the TempDir can be removed.
TEST_F(ChosenFile, AWritableFileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
  if (root()) GTEST_SKIP() << "every folder is writable for root";
  createFolderIfMissing(dir.file("shut"));
  writePlain(dir.file("shut/liste.blw"), "a longer old content");
  ASSERT_EQ(::chmod(dir.file("shut/liste.blw").c_str(), 0640), 0);
  ASSERT_EQ(::chmod(dir.file("shut").c_str(), 0555), 0);
  saveChosenFile(dir.file("shut/liste.blw"), "new");
  // A new file cannot go there at all.
  EXPECT_THROW(saveChosenFile(dir.file("shut/neu.blw"), "x"), InOutError);
  ::chmod(dir.file("shut").c_str(), 0755);
  EXPECT_EQ(readWholeFile(dir.file("shut/liste.blw")), "new");
  EXPECT_EQ(modeOf(dir.file("shut/liste.blw")), 0640u);
  EXPECT_EQ(testing::namesIn(dir.file("shut")), std::vector<std::string>{"liste.blw"});
}

// createFileIfMissing makes an empty file but never truncates an existing one. appendToFile does
// not create a missing file; it throws.
TEST_F(FileIo, AppendAndCreate) {
  createFileIfMissing(target);
  EXPECT_EQ(readWholeFile(target), "");
  appendToFile(target, "ab");
  appendToFile(target, "cd");
  createFileIfMissing(target);  // an existing file stays as it is
  EXPECT_EQ(readWholeFile(target), "abcd");
  EXPECT_THROW(appendToFile(dir.file("missing"), "x"), InOutError);
}

TEST_F(FileIo, AnAppendThatFailsHalfwayLeavesNothingBehind) {
  writePlain(target, std::string(32, 'a'));
  // The file may grow by 8 bytes only: the 16 bytes of a record are written half.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 40;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  try {
    appendToFile(target, std::string(16, 'b'));
    // ADD_FAILURE, not FAIL, so the test goes on and the size limit and signal are always
    // restored.
    ADD_FAILURE() << "the short write was not noticed";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.code(), kIoDiskFull);
  }
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  // The half-written record must be undone, leaving the original 32 bytes.
  EXPECT_EQ(readWholeFile(target), std::string(32, 'a'));
}

// Sets environment values for a test and puts the old ones back at its end.
class Environment {
 public:
  // For each of the two variables, both the value and whether it was set are recorded, so the
  // destructor can tell a variable set to empty from an unset one.
  Environment() {
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value != nullptr, value != nullptr ? value : ""});
    }
  }
  // Copying is refused, since two copies would each restore the variables.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    for (const auto& [name, set, value] : saved_) {
      set ? ::setenv(name, value.c_str(), 1) : ::unsetenv(name);
    }
  }
  void set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
  void unset(const char* name) { ::unsetenv(name); }

 private:
  std::vector<std::tuple<const char*, bool, std::string>> saved_;
};

// An absolute XDG_DATA_HOME gets "Brunnhold/KalkuAT/" appended, and a trailing slash is not
// doubled. A relative, empty or null one falls back to HOME plus ".local/share".
TEST(ProgramFolders, TheUserDataFolderFollowsTheXdgDataHome) {
  EXPECT_EQ(userDataFolder("/x/daten", "/home/anna"), "/x/daten/Brunnhold/KalkuAT/");
  EXPECT_EQ(userDataFolder("/x/daten/", "/home/anna"), "/x/daten/Brunnhold/KalkuAT/");
  // A relative or empty XDG_DATA_HOME is not used.
  EXPECT_EQ(userDataFolder("daten", "/home/anna"), "/home/anna/.local/share/Brunnhold/KalkuAT/");
  EXPECT_EQ(userDataFolder("", "/home/anna/"), "/home/anna/.local/share/Brunnhold/KalkuAT/");
  EXPECT_EQ(userDataFolder(nullptr, "/home/anna"), "/home/anna/.local/share/Brunnhold/KalkuAT/");
  // Without HOME, the home of the account.
  const std::string fromAccount = userDataFolder(nullptr, nullptr);
  // The account's home differs between machines, so only its absolute form and the suffix are
  // checked.
  EXPECT_EQ(fromAccount.front(), '/');
  EXPECT_TRUE(fromAccount.ends_with("/.local/share/Brunnhold/KalkuAT/")) << fromAccount;
}

TEST(ProgramFolders, ACopyInAWritableFolderKeepsEverythingBesideItself) {
  testing::TempDir dir;
  // A program in a writable folder keeps its data beside itself, so prepareDataFolder has nothing
  // to copy.
  const ProgramFolders folders = programFoldersFor(dir.file("kalkuat"), "Hilfe.html");
  EXPECT_EQ(folders.program, dir.path());
  EXPECT_EQ(folders.data, dir.path());
  EXPECT_FALSE(folders.userData);
  prepareDataFolder(folders, "ZahlenAT.dat");  // nothing to do
  EXPECT_FALSE(fileExists(dir.file("ZahlenAT.dat")));
}

TEST(ProgramFolders, AnInstalledCopyKeepsItsDataInTheUsersFolder) {
  Environment environment;
  testing::TempDir dir;
  createFolderIfMissing(dir.file("bin"));
  createFolderIfMissing(dir.file("share"));
  createFolderIfMissing(dir.file("share/kalkuat"));
  replaceFileAtomically(dir.file("share/kalkuat/Hilfe.html"), "<html/>");
  replaceFileAtomically(dir.file("share/kalkuat/ZahlenAT.dat"), "bundled");
  const std::string data = dir.file("home/.local/share/Brunnhold/KalkuAT/");
  environment.set("HOME", dir.file("home"));
  environment.unset("XDG_DATA_HOME");

  const ProgramFolders folders = programFoldersFor(dir.file("bin/kalkuat"), "Hilfe.html");
  // The program folder resolves to share/kalkuat/, where the named help file lies, and the data
  // goes under HOME.
  EXPECT_EQ(folders.program, dir.file("share/kalkuat/"));
  EXPECT_EQ(folders.data, data);
  EXPECT_TRUE(folders.userData);

  // The first start makes the folder and copies the bundled history whole.
  prepareDataFolder(folders, "ZahlenAT.dat");
  EXPECT_EQ(readWholeFile(data + "ZahlenAT.dat"), "bundled");
  EXPECT_TRUE(filesInFolder(data) == std::vector<std::string>{"ZahlenAT.dat"});
  // A later start never replaces the user's history.
  replaceFileAtomically(data + "ZahlenAT.dat", "the user's own");
  prepareDataFolder(folders, "ZahlenAT.dat");
  EXPECT_EQ(readWholeFile(data + "ZahlenAT.dat"), "the user's own");

  // Without a bundled history the folder is made and stays empty.
  environment.set("XDG_DATA_HOME", dir.file("xdg"));
  std::remove(dir.file("share/kalkuat/ZahlenAT.dat").c_str());
  // The folders are computed when programFoldersFor is called, so a new XDG_DATA_HOME takes effect
  // only through a new call.
  const ProgramFolders bare = programFoldersFor(dir.file("bin/kalkuat"), "Hilfe.html");
  EXPECT_EQ(bare.data, dir.file("xdg/Brunnhold/KalkuAT/"));
  prepareDataFolder(bare, "ZahlenAT.dat");
  EXPECT_TRUE(filesInFolder(bare.data).empty());

  // A data folder that cannot be made is an error with its name.
  replaceFileAtomically(dir.file("blocked"), "a file, no folder");
  // A regular file stands where the data folder's parent should be, so creating the folder fails.
  environment.set("XDG_DATA_HOME", dir.file("blocked"));
  const ProgramFolders blocked = programFoldersFor(dir.file("bin/kalkuat"), "Hilfe.html");
  EXPECT_THROW(prepareDataFolder(blocked, "ZahlenAT.dat"), InOutError);
}

TEST(ProgramFolders, ACopyInAFolderItCannotWriteKeepsItsDataInTheUsersFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  Environment environment;
  testing::TempDir dir;
  createFolderIfMissing(dir.file("bin"));
  ::chmod(dir.file("bin").c_str(), 0555);
  environment.set("XDG_DATA_HOME", dir.file("xdg"));
  const ProgramFolders folders = programFoldersFor(dir.file("bin/kalkuat"), "Hilfe.html");
  ::chmod(dir.file("bin").c_str(), 0755);
  EXPECT_EQ(folders.program, dir.file("bin/"));
  EXPECT_EQ(folders.data, dir.file("xdg/Brunnhold/KalkuAT/"));
  EXPECT_TRUE(folders.userData);
}

// The lock is an flock on its own open file description: two in one process exclude each
// other as two processes do (the draws' tests lock from a second process).
TEST(FileLock, ASecondHolderWaitsAndGivesUpWithTheBusyTextWhileTheFirstHoldsIt) {
  testing::TempDir dir;
  const std::string lockFile = dir.file("daten.lock");
  const std::string target = dir.file("daten");
  {
    FileLock first(lockFile, target, std::chrono::milliseconds(0), "belegt");
    EXPECT_TRUE(first.held());
    try {
      // The second holder waits 50 ms, then throws FileBusyError carrying its own busy text rather
      // than the first holder's.
      const FileLock second(lockFile, target, std::chrono::milliseconds(50),
                            "Die Datei ist belegt");
      FAIL() << "locked twice";
    } catch (const FileBusyError& busy) {
      EXPECT_STREQ(busy.what(), "Die Datei ist belegt");
    }
    // A moved lock is still held: the second attempt fails again.
    const FileLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_THROW(FileLock(lockFile, target, std::chrono::milliseconds(0), "belegt"), FileBusyError);
  }
  // Released with its holder; the lock file stays for good.
  const FileLock again(lockFile, target, std::chrono::milliseconds(0), "belegt");
  EXPECT_TRUE(again.held());
  EXPECT_TRUE(fileExists(lockFile));
  EXPECT_FALSE(fileExists(target));
}

TEST(FileLock, AWaitingHolderTakesTheLockOnceItIsReleased) {
  testing::TempDir dir;
  const std::string lockFile = dir.file("daten.lock");
  std::promise<void> locked;
  std::atomic<bool> released = false;
  // The holder sets released before its lock is destroyed at the end of the lambda. So by the time
  // the main thread gets the lock, released is already true.
  std::thread holder([&] {
    const FileLock lock(lockFile, dir.file("daten"), std::chrono::milliseconds(0), "belegt");
    locked.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    released = true;
  });
  // Waiting on the promise makes sure the holder has the lock before the main thread tries.
  locked.get_future().wait();
  const FileLock waiting(lockFile, dir.file("daten"), std::chrono::seconds(10), "belegt");
  EXPECT_TRUE(released);  // it waited for the holder
  holder.join();
}

// In a folder that takes no new file there is no lock file, and nothing can be renamed
// over the target either: the target itself is locked.
TEST(FileLock, InAFolderThatTakesNoNewFileTheTargetItselfIsLocked) {
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  testing::TempDir dir;
  createFolderIfMissing(dir.file("shut"));
  // The target exists before the folder is shut, so there is something to lock.
  const std::string target = dir.file("shut/daten");
  replaceFileAtomically(target, "content");
  ASSERT_EQ(::chmod(dir.file("shut").c_str(), 0555), 0);
  {
    const FileLock first(target + ".lock", target, std::chrono::milliseconds(0), "belegt");
    EXPECT_TRUE(first.held());
    EXPECT_THROW(FileLock(target + ".lock", target, std::chrono::milliseconds(20), "belegt"),
                 FileBusyError);
  }
  // No lock file could be made in the shut folder, so the target itself was locked.
  EXPECT_FALSE(fileExists(target + ".lock"));
  ::chmod(dir.file("shut").c_str(), 0755);
}

TEST(FileLock, WhereNothingCanBeOpenedNoLockIsHeldAndNothingFails) {
  testing::TempDir dir;
  // Neither the lock file nor the target can be opened in the missing folder. The constructor does
  // not throw; it just holds nothing.
  const FileLock none(dir.file("fehlt/daten.lock"), dir.file("fehlt/daten"),
                      std::chrono::milliseconds(0), "belegt");
  EXPECT_FALSE(none.held());
}

}  // namespace
}  // namespace lotto
