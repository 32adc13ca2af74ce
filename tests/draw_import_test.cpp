// The import of draws from a CSV file: the parser's variants and refusals, the merge into
// the stored history, the file written whole or not at all, and the window's command.

#include "draws/draw_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "support/window_fixture.h"

namespace lotto {
namespace {

using testing::makeDraw;

// Checks the CSV draw import at each stage: parseDrawCsv turns text into dated draws plus refused
// lines with reasons, mergeImportedDraws folds those into a stored history and calls back only
// when a stored date carries other numbers, and importDraws and importDrawCsvFile read, merge and
// rewrite the draw file. The window's importDrawsFromFile drives the same path from a file dialog.
// kToday fixes the day no imported draw may follow, so date checks give the same results on every
// run.
const double kToday = dayNumber(2026, 12, 9);

// Splits at '\n' and drops one trailing '\r' per line, so a CRLF file compares line for line with
// plain strings; std::getline adds no empty line for a final newline.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every line, the last included, is followed by lineEnd, so joined({"a", "b"}) gives "a\nb\n".
std::string joined(const std::vector<std::string>& lines, const char* lineEnd = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

// Keeps only the 1-based line numbers of refused lines, in the parser's order, so tests compare
// them with the numbers they recorded.
std::vector<int> linesOf(const std::vector<RefusedLine>& refused) {
  std::vector<int> lines;
  lines.reserve(refused.size());
  for (const RefusedLine& line : refused) lines.push_back(line.line);
  return lines;
}

// Drops the line numbers so parsed draws compare directly with a list of DrawRecord.
std::vector<DrawRecord> recordsOf(const ParsedDrawCsv& parsed) {
  std::vector<DrawRecord> records;
  records.reserve(parsed.draws.size());
  for (const ImportedDraw& draw : parsed.draws) records.push_back(draw.record);
  return records;
}

// Gives 0 when stat fails, so a missing file reads as inode 0; a file replaced by rename gets
// another inode, one written in place keeps it.
ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// ---- the must-hold case: the bundled history after a cut, imported back

class HistoryAfterACut : public ::testing::Test {
 protected:
  // Builds a stored history ending at the 2020-12-30 draw and a CSV that must bring back the rest;
  // each kind of line the merge counts is placed in it, with its line number noted in present,
  // conflictLine or refused.
  void SetUp() override {
    const std::vector<std::string> csv = linesOf(readWholeFile(testing::historyCsvPath()));
    // csv[0] is the header; csv[i] holds full[i - 1].
    cut = static_cast<std::size_t>(
        std::find(csv.begin(), csv.end(), "2020-12-30,3,6,14,35,40,42,11") - csv.begin());
    // find gives end when the line is missing, which would make cut equal csv.size().
    ASSERT_LT(cut, csv.size());
    // Since csv[cut] is full[cut - 1], the stored draws run up to and including the 2020-12-30
    // draw.
    stored.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    writeDrawFile(drawFile, stored);

    // The draws after the cut, newest first, so that the import has to sort them; between
    // them stored draws again, a stored date with other numbers and lines that are no draw.
    std::vector<std::string> lines = {"date,n1,n2,n3,n4,n5,n6,zusatzzahl"};
    const auto add = [&lines](const std::string& line) {
      lines.push_back(line);
      return static_cast<int>(lines.size());
    };
    present = {add(csv[1]), add(csv[cut]), add(csv[cut / 2])};
    ASSERT_EQ(csv[2797], "2019-01-02,2,10,12,13,26,28,35");
    conflictLine = add("2019-01-02,2,10,12,13,26,28,36");  // another Zusatzzahl
    // The lines after csv[cut] are the draws not stored; reversed, they force the import to sort
    // them back into date order.
    std::vector<std::string> after(csv.begin() + static_cast<std::ptrdiff_t>(cut) + 1, csv.end());
    std::reverse(after.begin(), after.end());
    for (std::size_t i = 0; i < after.size(); ++i) {
      add(after[i]);
      // Refused lines follow the 11th, 21st, up to the 71st draw after the cut, so at least 71
      // such draws are needed for refused to reach seven entries.
      if (i == 10) refused.push_back(add("2021-03-03,1,2,3,4,5,5,7"));   // a number twice
      if (i == 20) refused.push_back(add("2021-03-07,1,2,3,4,5,6,6"));   // Zusatzzahl among them
      if (i == 30) refused.push_back(add("2021-03-10,1,2,3,4,5,46,7"));  // out of range
      if (i == 40) refused.push_back(add("31.02.2020,1,2,3,4,5,6,7"));   // no such day
      if (i == 50) refused.push_back(add("2026-12-13,1,2,3,4,5,6,7"));   // after today
      if (i == 60) refused.push_back(add("2021-03-14,1,2,3,4,5,6"));     // too few fields
      if (i == 70) refused.push_back(add("Lotto ist schön"));            // garbage
    }
    csvFile = dir.file("ziehungen.csv");
    // Written with CRLF line ends, since the import reads it back from disk through its file path.
    replaceFileAtomically(csvFile, joined(lines, "\r\n"));  // as the bundled file
  }

  testing::TempDir dir;
  const std::string drawFile = dir.file(kDrawFileName);
  const std::vector<DrawRecord> full = testing::realHistory();
  std::size_t cut = 0;  // the stored draws are full[0 .. cut - 1]
  std::vector<DrawRecord> stored;
  std::string csvFile;
  // CSV line numbers of the three stored draws.
  std::vector<int> present;
  int conflictLine = 0;
  // CSV line numbers of the seven refused lines, in file order.
  std::vector<int> refused;
};

// The callback answers false, so the stored 2019-01-02 draw stays; the file must then match the
// whole history's encoding, which needs the reversed draws back in date order and no present or
// conflicting line altering a record.
TEST_F(HistoryAfterACut, GivesTheHistoryByteForByteAndCountsEveryLine) {
  std::vector<std::vector<DrawConflict>> asked;
  const ImportReport report =
      importDrawCsvFile(drawFile, csvFile, kToday, [&asked](const auto& conflicts) {
        asked.push_back(conflicts);
        return false;
      });

  EXPECT_EQ(readWholeFile(drawFile), encodeDrawFile(full));
  // Only the draws after the cut are new; present lines and the conflict add nothing.
  EXPECT_EQ(report.added, static_cast<int>(full.size() - cut));
  EXPECT_EQ(report.present, static_cast<int>(present.size()));
  ASSERT_EQ(report.conflicts.size(), 1u);
  EXPECT_EQ(report.conflicts[0].line, conflictLine);
  // full[2796] is the stored 2019-01-02 draw with Zusatzzahl 35, against the file's 36.
  EXPECT_EQ(report.conflicts[0].stored, full[2796]);
  EXPECT_EQ(report.conflicts[0].imported, makeDraw(2019, 1, 2, {2, 10, 12, 13, 26, 28}, 36));
  EXPECT_EQ(linesOf(report.refused), refused);
  EXPECT_EQ(report.replaced, 0);
  // The conflict was asked about once, with both versions.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].size(), 1u);
  // With seven refused lines all numbers fit, since the summary lists up to 20.
  EXPECT_EQ(importSummary(report),
            std::to_string(full.size() - cut) +
                " neue Ziehungen, 3 schon vorhanden, 1 Konflikt (0 ersetzt), 7 Zeilen abgewiesen "
                "(Zeile " +
                std::to_string(refused[0]) + ", " + std::to_string(refused[1]) + ", " +
                std::to_string(refused[2]) + ", " + std::to_string(refused[3]) + ", " +
                std::to_string(refused[4]) + ", " + std::to_string(refused[5]) + ", " +
                std::to_string(refused[6]) + ")");
}

// replaceStoredDraws takes the file's numbers; the stored record keeps its place and its spare
// byte, which is why the expected record is built with conflict->spare().
TEST_F(HistoryAfterACut, AReplacedConflictTakesTheFilesNumbersInItsPlace) {
  const ImportReport report = importDrawCsvFile(drawFile, csvFile, kToday, replaceStoredDraws);
  std::vector<DrawRecord> expected = full;
  const auto conflict = std::find_if(expected.begin(), expected.end(), [](const DrawRecord& r) {
    return r.date == dayNumber(2019, 1, 2);
  });
  ASSERT_NE(conflict, expected.end());
  *conflict = makeDraw(2019, 1, 2, {2, 10, 12, 13, 26, 28}, 36, conflict->spare());
  EXPECT_EQ(readDrawFile(drawFile), expected);
  EXPECT_EQ(report.replaced, 1);
  // Replacing adds no draw: added still counts only the draws after the cut.
  EXPECT_EQ(report.added, static_cast<int>(full.size() - cut));
}

// The first import adds the missing draws; the second then finds each of them, plus the three
// present lines, already stored.
TEST_F(HistoryAfterACut, ASecondImportChangesNothingAndLeavesTheFileUntouched) {
  importDrawCsvFile(drawFile, csvFile, kToday, keepStoredDraws);
  const std::string before = readWholeFile(drawFile);
  const ino_t inode = inodeOf(drawFile);

  const ImportReport again = importDrawCsvFile(drawFile, csvFile, kToday, keepStoredDraws);
  EXPECT_EQ(again.added, 0);
  // For example, with 100 draws after the cut, present is 100 + 3 = 103.
  EXPECT_EQ(again.present, static_cast<int>(full.size() - cut + present.size()));
  // The conflict is reported again, since keepStoredDraws left the stored Zusatzzahl 35 in place.
  EXPECT_EQ(again.conflicts.size(), 1u);
  EXPECT_FALSE(again.changesHistory());
  // Not rewritten at all: a rename would have given the file a new inode.
  EXPECT_EQ(inodeOf(drawFile), inode);
  EXPECT_EQ(readWholeFile(drawFile), before);
}

// The limit allows only 100 bytes more than the old file, too few for the merged history, so the
// write stops partway; InOutError must come out and the old bytes must stay.
TEST_F(HistoryAfterACut, AFailingWriteLeavesTheFileAsItWas) {
  const std::string before = readWholeFile(drawFile);
  {
    const testing::FileSizeLimit full(before.size() + 100);  // the disk fills midway
    EXPECT_THROW(importDrawCsvFile(drawFile, csvFile, kToday, keepStoredDraws), InOutError);
  }
  EXPECT_EQ(readWholeFile(drawFile), before);
  // No temporary file stays behind: the draw file, its lock file and the CSV.
  EXPECT_EQ(testing::namesIn(dir.path()),
            (std::vector<std::string>{kDrawFileName, std::string(kDrawFileName) + ".lock",
                                      "ziehungen.csv"}));
}

// ---- the parser

struct VariantCase {
  // Given to SCOPED_TRACE so a failure names its variant.
  const char* name;
  std::string text;
  std::vector<int> lines;  // the lines of the two draws
};

// Each case writes the same two draws in another format; all must yield equal records, the given
// line numbers and no refusal.
TEST(DrawCsv, EveryVariantGivesTheSameDraws) {
  const std::vector<DrawRecord> expected = {makeDraw(2025, 1, 5, {3, 11, 19, 24, 37, 42}, 8),
                                            makeDraw(2025, 1, 10, {1, 2, 3, 4, 5, 45}, 44)};
  const VariantCase cases[] = {
      {"bundled format",
       "date,n1,n2,n3,n4,n5,n6,zusatzzahl\n2025-01-05,3,11,19,24,37,42,8\n"
       "2025-01-10,1,2,3,4,5,45,44\n",
       {2, 3}},
      {"no header", "2025-01-05,3,11,19,24,37,42,8\n2025-01-10,1,2,3,4,5,45,44", {1, 2}},
      {"semicolons",
       "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n2025-01-05;3;11;19;24;37;42;8\n"
       "2025-01-10;1;2;3;4;5;45;44\n",
       {2, 3}},
      {"German dates", "05.01.2025,3,11,19,24,37,42,8\n10.01.2025,1,2,3,4,5,45,44\n", {1, 2}},
      {"German dates and semicolons",
       "05.01.2025;3;11;19;24;37;42;8\n10.01.2025;1;2;3;4;5;45;44\n",
       {1, 2}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "date,n1,n2,n3,n4,n5,n6,zusatzzahl\n"
       "2025-01-05,3,11,19,24,37,42,8\n2025-01-10,1,2,3,4,5,45,44\n",
       {2, 3}},
      {"byte order mark without header",
       "\xEF\xBB\xBF"
       "2025-01-05,3,11,19,24,37,42,8\n"
       "2025-01-10,1,2,3,4,5,45,44\n",
       {1, 2}},
      {"CR LF",
       "Datum;1;2;3;4;5;6;Z\r\n05.01.2025;3;11;19;24;37;42;8\r\n"
       "10.01.2025;1;2;3;4;5;45;44\r\n",
       {2, 3}},
      {"blanks and tabs",
       "  date , n1,n2,n3,n4,n5,n6,zusatzzahl \r\n 2025-01-05 , 3,\t11 ,19, 24,37,"
       "42 ,8\t\r\n\t10.01.2025 ; 1 ; 2 ; 3 ; 4 ; 5 ; 45 ; 44 \r\n",
       {2, 3}},
      {"empty lines and leading zeros",
       "\n2025-01-05,03,11,19,24,37,42,008\n\n \n"
       "2025-01-10,1,2,3,4,5,45,44\n\n",
       {2, 5}},
      {"mixed separators, line by line",
       "2025-01-05;3;11;19;24;37;42;8\n"
       "2025-01-10,1,2,3,4,5,45,44\n",
       {1, 2}},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedDrawCsv parsed = parseDrawCsv(c.text, kToday);
    EXPECT_EQ(recordsOf(parsed), expected);
    // Asserted before the line checks so that draws[1] is never read from a shorter vector.
    ASSERT_EQ(parsed.draws.size(), 2u);
    EXPECT_EQ(parsed.draws[0].line, c.lines[0]);
    EXPECT_EQ(parsed.draws[1].line, c.lines[1]);
    // gtest streams the message only when the check fails, so front() is read only when refused is
    // not empty.
    EXPECT_TRUE(parsed.refused.empty()) << parsed.refused.front().reason;
  }
}

// record.bytes holds the six numbers in the file's order, unsorted, then the Zusatzzahl, then a
// spare byte of 1.
TEST(DrawCsv, TheNumbersKeepTheFilesOrderAndTheSpareByteIsOne) {
  const ParsedDrawCsv parsed = parseDrawCsv("2025-01-05,42,3,37,11,24,19,8\n", kToday);
  ASSERT_EQ(parsed.draws.size(), 1u);
  const std::array<std::uint8_t, 8> bytes = {42, 3, 37, 11, 24, 19, 8, 1};
  EXPECT_EQ(parsed.draws[0].record.bytes, bytes);
}

TEST(DrawCsv, EveryLineThatIsNoDrawIsRefusedWithItsNumberAndReason) {
  struct Refusal {
    std::string line;
    std::string reason;  // empty for a line that is a draw after all
  };
  // A refused field is quoted cut to its first 20 characters plus an ellipsis, and the five bytes
  // between a and b appear as five '?'. 4294967303 is 2^32 + 7 and must be quoted whole, not
  // wrapped to an allowed 7. A date of the right form but not on the calendar, such as 2019-02-29,
  // gets another reason than a wrong form. A line with one semicolon is split there alone, giving
  // 2 fields, and a trailing comma makes a ninth, empty field.
  const std::vector<Refusal> refusals = {
      {"2020-01-05,1,2,3,4,5,5,7", "die Zahl 5 steht zweimal darin"},
      {"2020-01-08,1,2,3,4,5,6,6", "die Zusatzzahl 6 ist eine der sechs Zahlen"},
      {"2020-01-12,1,2,3,4,5,46,7", "die Zahl 46 liegt nicht zwischen 1 und 45"},
      {"2020-01-15,0,2,3,4,5,6,7", "die Zahl 0 liegt nicht zwischen 1 und 45"},
      {"2020-01-19,1,2,3,4,5,6,99", "die Zusatzzahl 99 liegt nicht zwischen 1 und 45"},
      {"2020-01-22,1,2,3,4,5,6,4294967303",
       "die Zusatzzahl 4294967303 liegt nicht zwischen 1 und 45"},
      {"2020-01-23,1,2,3,4,5,0045,7", ""},  // leading zeros: a draw
      {"31.02.2020,1,2,3,4,5,6,7", "den „31.02.2020“ gibt es nicht"},
      {"2019-02-29,1,2,3,4,5,6,7", "den „2019-02-29“ gibt es nicht"},
      {"2020-13-01,1,2,3,4,5,6,7", "den „2020-13-01“ gibt es nicht"},
      {"00.01.2020,1,2,3,4,5,6,7", "den „00.01.2020“ gibt es nicht"},
      {"2020-1-5,1,2,3,4,5,6,7", "„2020-1-5“ ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ"},
      {"2020/01/05,1,2,3,4,5,6,7",
       "„2020/01/05“ ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ"},
      {"0099-12-31,1,2,3,4,5,6,7", "der 31.12.0099 liegt vor dem Jahr 100"},
      {"2026-12-10,1,2,3,4,5,6,7", "der 10.12.2026 liegt nach dem heutigen Tag"},
      {"2020-01-26,1,2,3,4,5,6", "8 Felder erwartet, 7 gefunden"},
      {"2020-01-29,1,2,3,4,5,6,7,8", "8 Felder erwartet, 9 gefunden"},
      {"2020-02-02,1,2,3,4,5,6,7,", "8 Felder erwartet, 9 gefunden"},
      {"2020-02-05;1,2,3,4,5,6,7", "8 Felder erwartet, 2 gefunden"},
      {"Lotto ist schön", "8 Felder erwartet, 1 gefunden"},
      {"date,n1,n2,n3,n4,n5,n6,zusatzzahl",
       "„date“ ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ"},
      {"2020-02-09,1,2,x,4,5,6,7", "„x“ ist keine Zahl"},
      {"2020-02-12,1,2,+3,4,5,6,7", "„+3“ ist keine Zahl"},
      {"2020-02-16,1,2,,4,5,6,7", "„“ ist keine Zahl"},
      {"2020-02-19,1,2,3 4,4,5,6,7", "„3 4“ ist keine Zahl"},
      {"2020-02-23,1,2,a\x01\xFF\xE2\x80\xAE"
       "b,4,5,6,7",
       "„a?????b“ ist keine Zahl"},
      {"2020-02-26,1,2,abcdefghijklmnopqrstuvwxyz,4,5,6,7",
       "„abcdefghijklmnopqrst…“ ist keine Zahl"},
  };
  // The first line is a valid draw, so that the header line counted is no header.
  std::vector<std::string> lines = {"2020-01-01,1,2,3,4,5,6,7"};
  for (const Refusal& refusal : refusals) lines.push_back(refusal.line);
  lines.push_back("2020-03-01,1,2,3,4,5,6,7");

  const ParsedDrawCsv parsed = parseDrawCsv(joined(lines), kToday);
  std::vector<RefusedLine> expected;
  std::vector<int> drawLines = {1};
  // An empty reason marks a line expected among the draws, so 0045 must parse as 45.
  for (std::size_t i = 0; i < refusals.size(); ++i) {
    const int line = static_cast<int>(i) + 2;
    if (refusals[i].reason.empty()) {
      drawLines.push_back(line);
    } else {
      expected.push_back({line, refusals[i].reason});
    }
  }
  // The closing valid draw is the last line, numbered by the line count.
  drawLines.push_back(static_cast<int>(lines.size()));
  EXPECT_EQ(parsed.refused, expected);
  std::vector<int> parsedLines;
  for (const ImportedDraw& draw : parsed.draws) parsedLines.push_back(draw.line);
  EXPECT_EQ(parsedLines, drawLines);
}

TEST(DrawCsv, OnlyTheFirstLineMayBeAHeaderAndOnlyWhenItBeginsWithNoDigit) {
  // A broken date on the first line is a refused draw, not a header.
  ParsedDrawCsv parsed =
      parseDrawCsv("31.02.2020,1,2,3,4,5,6,7\n2020-01-05,1,2,3,4,5,6,7\n", kToday);
  EXPECT_EQ(linesOf(parsed.refused), std::vector<int>{1});
  EXPECT_EQ(parsed.draws.size(), 1u);
  // A first line after an empty line is line 2, and no header.
  parsed = parseDrawCsv("\ndate,n1,n2,n3,n4,n5,n6,zusatzzahl\n2020-01-05,1,2,3,4,5,6,7\n", kToday);
  EXPECT_EQ(linesOf(parsed.refused), std::vector<int>{2});
  // The byte order mark does not make the header a line of its own.
  parsed = parseDrawCsv("\xEF\xBB\xBFZiehung;1;2;3;4;5;6;Z\n2020-01-05;1;2;3;4;5;6;7\n", kToday);
  EXPECT_TRUE(parsed.refused.empty());
  EXPECT_EQ(parsed.draws.size(), 1u);
}

TEST(DrawCsv, ALaterLineOfTheSameDateIsRefusedAndTheFirstCounts) {
  const ParsedDrawCsv parsed = parseDrawCsv(
      "2020-01-05,1,2,3,4,5,6,7\n"
      "2020-01-08,1,2,3,4,5,6,7\n"
      "05.01.2020,1,2,3,4,5,6,7\n"        // the same draw again
      "2020-01-05,9,10,11,12,13,14,15\n"  // other numbers
      "2020-01-01,1,2,3,4,5,6,7\n",
      kToday);
  EXPECT_EQ(parsed.refused,
            (std::vector<RefusedLine>{{3, "der 05.01.2020 steht schon in Zeile 1"},
                                      {4, "der 05.01.2020 steht schon in Zeile 1"}}));
  std::vector<int> lines;
  for (const ImportedDraw& draw : parsed.draws) lines.push_back(draw.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 5}));
}

TEST(DrawCsv, TodayIsTheLatestDate) {
  const double today = dayNumber(2025, 1, 5);
  const ParsedDrawCsv parsed =
      parseDrawCsv("2025-01-05,1,2,3,4,5,6,7\n2025-01-06,1,2,3,4,5,6,7\n", today);
  EXPECT_EQ(parsed.draws.size(), 1u);
  EXPECT_EQ(linesOf(parsed.refused), std::vector<int>{2});
}

// ---- the merge

TEST(DrawMerge, NewDrawsGoInDateOrderAndStoredOnesStayInTheirPlaces) {
  // Stored records carry spare bytes 4, 5 and 6 so the result shows which records are the stored
  // ones; new draws come with the parser's spare byte.
  const std::vector<DrawRecord> history = {
      makeDraw(2025, 1, 1, {1, 2, 3, 4, 5, 6}, 7, 4),
      makeDraw(2025, 1, 8, {11, 12, 13, 14, 15, 16}, 17, 5),
      makeDraw(2025, 1, 15, {21, 22, 23, 24, 25, 26}, 27, 6),
  };
  const ParsedDrawCsv parsed = parseDrawCsv(
      "2025-01-19,1,2,3,4,5,6,7\n"          // after the newest
      "2025-01-08,16,15,14,13,12,11,17\n"   // stored, in another order
      "2024-12-29,1,2,3,4,5,6,7\n"          // before the first
      "2025-01-10,1,2,3,4,5,6,7\n"          // a Friday between two
      "2025-01-15,21,22,23,24,25,26,28\n",  // another Zusatzzahl
      kToday);
  int asked = 0;
  // The callback says yes, so the one conflict is replaced; it is called once with all conflicts
  // together.
  const MergedHistory merged = mergeImportedDraws(history, parsed, [&asked](const auto&) {
    ++asked;
    return true;
  });
  // 2024-12-29 goes before the first stored draw, 2025-01-10 between the 8th and 15th, 2025-01-19
  // at the end; 2025-01-08 counts as present because its set of numbers matches though their order
  // differs, and its stored bytes stay; 2025-01-15 takes Zusatzzahl 28 but keeps spare byte 6.
  EXPECT_EQ(merged.records, (std::vector<DrawRecord>{
                                makeDraw(2024, 12, 29, {1, 2, 3, 4, 5, 6}, 7),
                                history[0],
                                history[1],
                                makeDraw(2025, 1, 10, {1, 2, 3, 4, 5, 6}, 7),
                                makeDraw(2025, 1, 15, {21, 22, 23, 24, 25, 26}, 28, 6),
                                makeDraw(2025, 1, 19, {1, 2, 3, 4, 5, 6}, 7),
                            }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(merged.report.added, 3);
  EXPECT_EQ(merged.report.present, 1);
  EXPECT_EQ(merged.report.replaced, 1);
  ASSERT_EQ(merged.report.conflicts.size(), 1u);
  EXPECT_EQ(merged.report.conflicts[0].line, 5);
  EXPECT_EQ(merged.report.conflicts[0].stored, history[2]);
}

// The callback fails the test if called; a file that only repeats the history leaves the records
// equal and changesHistory false.
TEST(DrawMerge, WithoutAConflictNobodyIsAsked) {
  const std::vector<DrawRecord> history = {makeDraw(2025, 1, 1, {1, 2, 3, 4, 5, 6}, 7)};
  const ParsedDrawCsv parsed = parseDrawCsv("2025-01-01,1,2,3,4,5,6,7\n", kToday);
  const MergedHistory merged = mergeImportedDraws(history, parsed, [](const auto&) -> bool {
    ADD_FAILURE() << "asked without a conflict";
    return true;
  });
  EXPECT_EQ(merged.records, history);
  EXPECT_FALSE(merged.report.changesHistory());
}

// The history holds a record with a NaN date and two records of one date; the merge must neither
// drop nor reorder them.
TEST(DrawMerge, ADamagedHistoryKeepsEveryRecordItDoesNotReplace) {
  DrawRecord undated = makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7);
  undated.date = std::numeric_limits<double>::quiet_NaN();
  const DrawRecord twice1 = makeDraw(2025, 1, 8, {1, 2, 3, 4, 5, 6}, 7, 3);
  const DrawRecord twice2 = makeDraw(2025, 1, 8, {8, 9, 10, 11, 12, 13}, 14, 3);
  const std::vector<DrawRecord> history = {twice1, undated, twice2};
  const ParsedDrawCsv parsed =
      parseDrawCsv("2025-01-08,21,22,23,24,25,26,27\n2025-01-12,1,2,3,4,5,6,7\n", kToday);

  // With keepStoredDraws the three damaged records stay as they were and the new 2025-01-12 draw
  // follows them, the 2025-01-08 line being a conflict.
  const MergedHistory kept = mergeImportedDraws(history, parsed, keepStoredDraws);
  ASSERT_EQ(kept.records.size(), 4u);
  // Compared byte for byte through encodeDrawFile, which covers the NaN date as well.
  EXPECT_EQ(encodeDrawFile({kept.records[0], kept.records[1], kept.records[2]}),
            encodeDrawFile(history));
  EXPECT_EQ(kept.records[3], makeDraw(2025, 1, 12, {1, 2, 3, 4, 5, 6}, 7));

  // Replaced, the date holds the file's draw once.
  const MergedHistory replaced = mergeImportedDraws(history, parsed, replaceStoredDraws);
  // Replacing writes the file's numbers into the first 2025-01-08 record, keeping its spare byte
  // 3, and drops the second; the undated record keeps its place.
  ASSERT_EQ(replaced.records.size(), 3u);
  EXPECT_EQ(replaced.records[0], makeDraw(2025, 1, 8, {21, 22, 23, 24, 25, 26}, 27, 3));
  EXPECT_TRUE(std::isnan(replaced.records[1].date));
  EXPECT_EQ(replaced.records[2], makeDraw(2025, 1, 12, {1, 2, 3, 4, 5, 6}, 7));
}

// ---- the import into a file

TEST(DrawFileImport, IntoAMissingFileItIsMadeOnlyWhenADrawIsAdded) {
  // A line refused for its Zusatzzahl adds nothing, so no draw file appears; the next import with
  // a valid line creates it holding that one draw.
  testing::TempDir dir;
  const std::string drawFile = dir.file(kDrawFileName);
  ImportReport report =
      importDraws(drawFile, parseDrawCsv("2025-01-01,1,2,3,4,5,6,6\n", kToday), keepStoredDraws);
  EXPECT_EQ(report.refused.size(), 1u);
  EXPECT_FALSE(fileExists(drawFile));

  report =
      importDraws(drawFile, parseDrawCsv("2025-01-01,1,2,3,4,5,6,7\n", kToday), keepStoredDraws);
  EXPECT_EQ(report.added, 1);
  EXPECT_EQ(readDrawFile(drawFile),
            std::vector<DrawRecord>{makeDraw(2025, 1, 1, {1, 2, 3, 4, 5, 6}, 7)});
}

TEST(DrawFileImport, ACutDrawFileIsRefusedBeforeAnythingIsWritten) {
  testing::TempDir dir;
  const std::string drawFile = dir.file(kDrawFileName);
  // The three extra bytes are no whole record, so reading the draw file fails with kIoReadPastEnd
  // before any merge or write.
  const std::string bytes = encodeDrawFile({makeDraw(2025, 1, 1, {1, 2, 3, 4, 5, 6}, 7)}) + "cut";
  replaceFileAtomically(drawFile, bytes);
  try {
    importDraws(drawFile, parseDrawCsv("2025-01-05,1,2,3,4,5,6,7\n", kToday), keepStoredDraws);
    FAIL() << "no exception";
  } catch (const InOutError& error) {
    EXPECT_EQ(error.code(), kIoReadPastEnd);
  }
  EXPECT_EQ(readWholeFile(drawFile), bytes);
}

TEST(DrawFileImport, ACsvFileOfMoreThan64MiBIsRefusedUnread) {
  testing::TempDir dir;
  const std::string csvFile = dir.file("gross.csv");
  {
    // Seeking to kLargestDrawCsv and writing one byte gives a file one byte over that size without
    // writing the bytes before it.
    std::ofstream out(csvFile, std::ios::binary);
    out.seekp(static_cast<std::streamoff>(kLargestDrawCsv));
    out.put('\n');
  }
  // The size alone refuses the file with AppError, and no draw file is created.
  EXPECT_THROW(importDrawCsvFile(dir.file(kDrawFileName), csvFile, kToday, keepStoredDraws),
               AppError);
  EXPECT_FALSE(fileExists(dir.file(kDrawFileName)));
}

// importReportText starts with the summary, then lists each replaced conflict with both versions
// and the file's line, then each refused line with its reason; counts of one take the singular
// forms.
TEST(DrawImportReport, SummaryAndDetails) {
  ImportReport report;
  report.added = 1;
  report.present = 0;
  report.conflicts = {{7, makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 6}, 7),
                       makeDraw(2025, 1, 5, {1, 2, 3, 4, 5, 8}, 7)}};
  report.replaced = 1;
  report.refused = {{3, "die Zahl 5 steht zweimal darin"}};
  EXPECT_EQ(importReportText(report),
            "1 neue Ziehung, 0 schon vorhanden, 1 Konflikt (1 ersetzt), 1 Zeile abgewiesen "
            "(Zeile 3)\n\n"
            "Ersetzt:\nSo 05.01.25: gespeichert 1 2 3 4 5 6 Z:7, in der Datei (Zeile 7) 1 2 3 4 "
            "5 8 Z:7\n\n"
            "Abgewiesen:\nZeile 3: die Zahl 5 steht zweimal darin");

  // Many refused lines: the summary names the first 20.
  report = {};
  // 25 refused lines: the summary lists numbers 1 to 20 and ends with an ellipsis.
  for (int line = 1; line <= 25; ++line) report.refused.push_back({line, "x"});
  EXPECT_EQ(importSummary(report),
            "0 neue Ziehungen, 0 schon vorhanden, 0 Konflikte, 25 Zeilen abgewiesen (Zeile 1, 2, "
            "3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 …)");
}

// ---- the window's command

class ImportCommand : public testing::WindowTest {
 protected:
  // Each test starts with a window showing two stored draws, both with spare byte 4, and
  // 2025-02-01 as today.
  void SetUp() override {
    showWith({makeDraw(2025, 1, 1, {1, 2, 3, 4, 5, 6}, 7, 4),
              makeDraw(2025, 1, 5, {11, 12, 13, 14, 15, 16}, 17, 4)},
             dayNumber(2025, 2, 1));
  }
  // Writes the CSV and queues its path as the file the fake dialog returns.
  void choose(const std::string& csv) {
    replaceFileAtomically(dir.file("neu.csv"), csv);
    fakes.ui.files = {ChosenFile{dir.file("neu.csv"), 1}};
  }
};

// The file holds a header, two conflicts, a new draw and a line whose Zusatzzahl is among its
// numbers; one yes answers the single question for both conflicts.
TEST_F(ImportCommand, AsksOnceForAllConflictsThenShowsTheNewestDrawAndTheReport) {
  choose(
      "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\n"
      "01.01.2025;1;2;3;4;5;9;7\n"
      "05.01.2025;11;12;13;14;15;16;18\n"
      "08.01.2025;21;22;23;24;25;26;27\n"
      "12.01.2025;21;22;23;24;25;26;26\n");
  fakes.ui.answers = {true};
  form.importDrawsFromFile();

  ASSERT_EQ(fakes.ui.fileDialogs.size(), 1u);
  EXPECT_EQ(fakes.ui.fileDialogs[0].filter, "CSV-Dateien|*.csv");
  // The question lists every conflict with weekday, stored numbers, the file's line and numbers,
  // then asks once.
  EXPECT_EQ(fakes.ui.questions,
            std::vector<std::string>{
                "Ziehungen importieren: Die Datei nennt für 2 gespeicherte Ziehungen andere "
                "Zahlen:\n\n"
                "Mi 01.01.25: gespeichert 1 2 3 4 5 6 Z:7, in der Datei (Zeile 2) 1 2 3 4 5 9 Z:7\n"
                "So 05.01.25: gespeichert 11 12 13 14 15 16 Z:17, in der Datei (Zeile 3) 11 12 "
                "13 14 15 16 Z:18\n\n"
                "Die gespeicherten Ziehungen durch die der Datei ersetzen?"});
  // Replaced records keep spare byte 4; the new 2025-01-08 draw comes last.
  EXPECT_EQ(readDrawFile(dir.file(kDrawFileName)),
            (std::vector<DrawRecord>{makeDraw(2025, 1, 1, {1, 2, 3, 4, 5, 9}, 7, 4),
                                     makeDraw(2025, 1, 5, {11, 12, 13, 14, 15, 16}, 18, 4),
                                     makeDraw(2025, 1, 8, {21, 22, 23, 24, 25, 26}, 27)}));
  // The newest draw is on show and the tips are checked against it.
  EXPECT_EQ(form.state.workingDate, dayNumber(2025, 1, 8));
  EXPECT_EQ(form.drawOnShow.shownDate, dayNumber(2025, 1, 8));
  // Position 2 is the third of three records, the newest.
  EXPECT_EQ(form.drawOnShow.shownPosition, 2);
  EXPECT_EQ(form.scoring.scoredDraw,
            drawNumbersOf(makeDraw(2025, 1, 8, {21, 22, 23, 24, 25, 26}, 27)));
  ASSERT_EQ(fakes.ui.messages.size(), 1u);
  // Only the message's first line, the summary, is compared.
  EXPECT_EQ(fakes.ui.messages[0].substr(0, fakes.ui.messages[0].find('\n')),
            "1 neue Ziehung, 0 schon vorhanden, 2 Konflikte (2 ersetzt), 1 Zeile abgewiesen "
            "(Zeile 5)");
  // The busy state is left as often as it was entered.
  EXPECT_EQ(fakes.ui.busyDepth, 0);
}

TEST_F(ImportCommand, NoToTheQuestionKeepsEveryStoredDraw) {
  choose("2025-01-01,1,2,3,4,5,9,7\n2025-01-05,11,12,13,14,15,16,18\n");
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  fakes.ui.answers = {false};
  form.importDrawsFromFile();
  EXPECT_EQ(fakes.ui.questions.size(), 1u);
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
  ASSERT_EQ(fakes.ui.messages.size(), 1u);
  EXPECT_EQ(fakes.ui.messages[0].substr(0, fakes.ui.messages[0].find('\n')),
            "0 neue Ziehungen, 0 schon vorhanden, 2 Konflikte (0 ersetzt), 0 Zeilen abgewiesen");
}

// No file is queued, so the dialog is cancelled; the draw shown, set to 2025-01-01 beforehand,
// must stay.
TEST_F(ImportCommand, CancellingTheDialogDoesNothing) {
  const std::string before = readWholeFile(dir.file(kDrawFileName));
  form.drawOnShow.chosenDate.setDate(dayNumber(2025, 1, 1));
  form.checkTipsAgainstChosenDraw();
  form.importDrawsFromFile();
  EXPECT_EQ(fakes.ui.fileDialogs.size(), 1u);
  EXPECT_TRUE(fakes.ui.messages.empty());
  EXPECT_EQ(form.drawOnShow.shownDate, dayNumber(2025, 1, 1));
  EXPECT_EQ(readWholeFile(dir.file(kDrawFileName)), before);
}

// The chosen file does not exist; the read error leaves importDrawsFromFile as InOutError, no
// report is shown, and the busy state is left again.
TEST_F(ImportCommand, AFileThatCannotBeReadFailsWithItsError) {
  fakes.ui.files = {ChosenFile{dir.file("fehlt.csv"), 1}};
  try {
    form.importDrawsFromFile();
    FAIL() << "no exception";
  } catch (const InOutError& error) {
    EXPECT_EQ(error.code(), kIoFileNotFound);
  }
  EXPECT_TRUE(fakes.ui.messages.empty());
  EXPECT_EQ(fakes.ui.busyDepth, 0);
}

}  // namespace
}  // namespace lotto
