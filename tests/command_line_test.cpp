// The command line: its calls and their refusals, the tip file as it reads it, the chances
// against the outcomes written out one by one, the backtest against a count written out
// over the bundled history, and the update keeping what it stored before a failure.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "draws/draw_file.h"
#include "output/tip_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "platform/little_endian.h"
#include "prizes/chances.h"
#include "prizes/ranks.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "support/literal_chances.h"

namespace lotto {
namespace {

using testing::makeDraw;

// The command line with fakes, on a temporary folder that holds the real history.
struct CommandLine {
  // Each CommandLine gets a fresh folder and fresh fakes. out and err capture what the command
  // prints.
  testing::TempDir dir;
  testing::FakeClock clock;
  testing::FakeSettingsStore settings;
  testing::FakeHttpClient http;
  std::ostringstream out;
  std::ostringstream err;

  CommandLine() {
    // A fixed today, after the newest bundled draw, so date checks and update requests do not
    // depend on the real clock.
    clock.todayValue = dayNumber(2026, 12, 9);
    writeDrawFile(drawFile(), testing::realHistory());
  }
  // The draw file beside the program file, under kDrawFileName. It is used whenever --draws is not
  // given.
  std::string drawFile() const { return dir.file(kDrawFileName); }
  std::string tipFile(const std::string& content, const std::string& name = "tips.blt") const {
    // Binary mode writes "\r\n" as given, with no line-end translation.
    std::ofstream(dir.file(name), std::ios::binary) << content;
    return dir.file(name);
  }
  // Runs the command; out and err hold only what this call printed.
  int run(const std::vector<std::string>& arguments) {
    // Both streams are emptied first so that tests calling run twice compare only the second
    // call's output.
    out.str("");
    err.str("");
    // programFile lies in the temporary folder, so the program's own draw file is the one the
    // constructor wrote.
    return runCommandLine(arguments, {.out = out,
                                      .err = err,
                                      .clock = clock,
                                      .settings = settings,
                                      .http = http,
                                      .programFile = dir.file("kalkuat-cli")});
  }
};

// For example, {1,2,3,4,5,6} gives "1,2,3,4,5,6\r\n": commas with no spaces and a CRLF end, the
// form the tip file reader takes.
std::string tipLine(const Tip& tip) {
  std::string line;
  for (const std::int32_t number : tip) line += (line.empty() ? "" : ",") + std::to_string(number);
  return line + "\r\n";
}

// ---- calls

TEST(CommandLine, WrongCallsAreRefusedWithAGermanMessageAndStatus2) {
  CommandLine cli;
  const std::string tips = cli.tipFile(tipLine({1, 2, 3, 4, 5, 6}));
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // Each case must fail with the failure status, put its message in err and print nothing to out.
  const Case cases[] = {
      {{}, "Aufruf: kalkuat-cli BEFEHL"},
      {{"rechnen"}, "Unbekannter Befehl: rechnen"},
      {{"check"}, "Es fehlt: TIPPDATEI"},
      {{"check", tips, tips}, "Zu viele Argumente"},
      {{"check", tips, "--date"}, "Der Option --date fehlt ihr Wert"},
      {{"check", tips, "--date", "2021-02-29"}, "Kein Datum der Form JJJJ-MM-TT: 2021-02-29"},
      {{"check", tips, "--date", "21.08.2026"}, "Kein Datum der Form JJJJ-MM-TT"},
      {{"backtest", tips, "--from=2020-1-1"}, "Kein Datum der Form JJJJ-MM-TT"},
      {{"check", tips, "--date", "2020-01-01", "--date", "2020-01-02"}, "steht zweimal"},
      {{"chances", tips, "--replace"}, "Unbekannte Option für chances: --replace"},
      {{"update", "extra"}, "Zu viele Argumente: extra"},
      // A control character of an argument is not echoed to the terminal.
      {{"\x1b[2Jrechnen"}, "Unbekannter Befehl: ?[2Jrechnen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    EXPECT_EQ(cli.run(c.arguments), kCommandLineFailure);
    EXPECT_NE(cli.err.str().find(c.message), std::string::npos) << cli.err.str();
    // No escape byte may reach err for any case.
    EXPECT_EQ(cli.err.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(cli.out.str(), "");
  }
}

TEST(CommandLine, HelpIsGermanForTheProgramAndEachCommand) {
  CommandLine cli;
  EXPECT_EQ(cli.run({"--help"}), kCommandLineSuccess);
  for (const char* command : {"chances", "backtest", "check", "update", "import"}) {
    // The program help lists each command indented by two spaces.
    EXPECT_NE(cli.out.str().find(std::string("  ") + command), std::string::npos) << command;
  }
  for (const char* command : {"chances", "backtest", "check", "update", "import"}) {
    EXPECT_EQ(cli.run({command, "--help"}), kCommandLineSuccess);
    // rfind at position 0 equal to 0 is a starts-with test: each command's help opens with its
    // usage line.
    EXPECT_EQ(cli.out.str().rfind(std::string("Aufruf: kalkuat-cli ") + command, 0), 0u)
        << cli.out.str();
    EXPECT_EQ(cli.err.str(), "");
  }
}

// ---- the tip file

TEST(CommandLine, EachLineOfATipFileIsATipOrSaysWhyNot) {
  const auto tips = tipsOfTipFile(
      "3,1,2,6,5,4\r\n"
      "1,2,3,4,5\r\n"
      "1,2,3,4,5,46\n"
      "1,2,x,4,5,6\n"
      "7,8,9,7,10,11\n"
      "\n"
      "1 2 3 4 5 6\n"
      "01,02,03,04,05,45");
  // Eight lines give eight entries. The empty line is kept as a tip with a problem, and the last
  // line counts without a line end.
  ASSERT_EQ(tips.size(), 8u);
  EXPECT_EQ(tips[0].numbers, (Tip{3, 1, 2, 6, 5, 4}));
  // Split as the window splits a line: without a fifth comma the last number is the sixth.
  const char* problems[] = {"",
                            "Zahl 5 fehlt",
                            "Zahl 6 ist keine Zahl von 1 bis 45: 46",
                            "Zahl 3 ist keine Zahl von 1 bis 45: x",
                            "die Zahl 7 steht mehrfach",
                            "leere Zeile",
                            "Zahl 1 fehlt",
                            ""};
  for (std::size_t i = 0; i < tips.size(); ++i) {
    // Tips are numbered 1.. by line, refused and empty lines included, so a number names its line
    // in the file.
    EXPECT_EQ(tips[i].tip, static_cast<int>(i) + 1);
    EXPECT_EQ(tips[i].problem, problems[i]) << i;
    // Numbers are present exactly when there is no problem.
    EXPECT_EQ(tips[i].numbers.has_value(), tips[i].problem.empty()) << i;
  }
  // Leading zeros are accepted: "01" reads as 1.
  EXPECT_EQ(tips[7].numbers, (Tip{1, 2, 3, 4, 5, 45}));
  // As the window: twelve lines at most.
  std::string thirteen;
  for (int i = 0; i < 13; ++i) thirteen += "1,2,3,4,5,6\r\n";
  // A thirteenth line is not read.
  EXPECT_EQ(tipsOfTipFile(thirteen).size(), 12u);
}

TEST(CommandLine, ATipFileThatCannotBeUsedIsRefused) {
  CommandLine cli;
  // 1 MiB plus one byte, just over the limit.
  const std::string big = cli.tipFile(std::string((std::size_t{1} << 20) + 1, '1'), "big.blt");
  // This file has lines but none of them is a valid tip, which gives "keinen gültigen Tipp". The
  // empty file below gives "keinen Tipp" instead.
  const std::string noTip = cli.tipFile("1,1,2,3,4,5\r\n\r\n", "none.blt");
  const std::string folder = cli.dir.file("folder.blt");
  // A folder with a tip-file name, to reach "ist keine Datei".
  createFolderIfMissing(folder);
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"chances", cli.dir.file("missing.blt")}, "gibt es nicht"},
      {{"check", big}, "größer als 1 MiB"},
      {{"chances", folder}, "ist keine Datei"},
      {{"chances", noTip}, "enthält keinen gültigen Tipp"},
      {{"backtest", noTip, "--draws", cli.drawFile()}, "enthält keinen gültigen Tipp"},
      {{"check", cli.tipFile("", "empty.blt")}, "enthält keinen Tipp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[1]);
    EXPECT_EQ(cli.run(c.arguments), kCommandLineFailure);
    EXPECT_NE(cli.err.str().find(c.message), std::string::npos) << cli.err.str();
    EXPECT_EQ(cli.out.str(), "");
  }
}

// ---- chances

std::string chancesJson(const PrizeChances& chances) {
  // Builds the exact text the command prints, fields in the same order and spacing, so the whole
  // output can be compared with EXPECT_EQ.
  std::string json = "{\"outcomes\": " + std::to_string(chances.outcomes) + ", \"best_rank\": [";
  for (std::size_t i = 0; i < chances.bestRank.size(); ++i) {
    json += (i > 0 ? ", " : "") + std::to_string(chances.bestRank[i]);
  }
  return json + "], \"none\": " + std::to_string(chances.noPrize) + "}\n";
}

TEST(CommandLine, ChancesOfOneTipAreTheKnownCounts) {
  CommandLine cli;
  // Lines that are no tip are left out and named; they change nothing.
  const std::string tips = cli.tipFile("5,5,1,2,3,4\r\n" + tipLine({45, 7, 1, 30, 22, 14}) +
                                       "1,2,3,4,5,\r\n");
  ASSERT_EQ(cli.run({"chances", tips, "--json"}), kCommandLineSuccess) << cli.err.str();
  // Outcomes are every six-number draw (8,145,060) times the 39 remaining Zusatzzahlen: 8,145,060
  // × 39 = 317,657,340. Rank 1 happens in 39 outcomes, one per Zusatzzahl, so its chance is
  // 317,657,340 / 39 = 1 : 8,145,060.
  EXPECT_EQ(cli.out.str(),
            "{\"outcomes\": 317657340, \"best_rank\": [39, 234, 8892, 22230, 411255, 548340, "
            "6580080, 19575738], \"none\": 290510532}\n");  // 317,657,340 less 27,146,808
  EXPECT_EQ(cli.err.str(),
            "Tipp 1 wird nicht gezählt: die Zahl 5 steht mehrfach\n"
            "Tipp 3 wird nicht gezählt: Zahl 6 fehlt\n");
  // The text names each rank with its chance "1 : x".
  ASSERT_EQ(cli.run({"chances", tips}), kCommandLineSuccess);
  EXPECT_NE(cli.out.str().find("Rang 1 – Sechser: bester Rang in 39 Ausgängen; dieser Rang oder "
                               "besser 1 : 8.145.060"),
            std::string::npos)
      << cli.out.str();
  // 317,657,340 / 27,146,808 ≈ 11.70, the outcomes with any prize.
  EXPECT_NE(cli.out.str().find("irgendein Gewinn: 1 : 11,70"), std::string::npos);
}

TEST(CommandLine, ChancesOfTwelveTipsEqualEveryOutcomeWrittenOut) {
#ifndef NDEBUG
  // Skipped in builds without NDEBUG.
  GTEST_SKIP() << "writing out 317,657,340 outcomes for twelve tips takes minutes unoptimised";
#endif
  CommandLine cli;
  // Twelve tips that share numbers in many ways, and one repeated.
  const std::vector<Tip> tips = {{1, 2, 3, 4, 5, 6},     {4, 5, 6, 7, 8, 9},
                                 {1, 9, 17, 25, 33, 41}, {2, 3, 5, 7, 11, 13},
                                 {40, 41, 42, 43, 44, 45}, {6, 12, 18, 24, 30, 36},
                                 {1, 2, 3, 43, 44, 45},  {10, 20, 30, 40, 41, 42},
                                 {3, 11, 19, 25, 33, 41}, {7, 14, 21, 28, 35, 42},
                                 {1, 2, 3, 4, 5, 6},     {15, 16, 17, 18, 19, 20}};
  std::string content;
  for (const Tip& tip : tips) content += tipLine(tip);
  ASSERT_EQ(cli.run({"chances", cli.tipFile(content), "--json"}), kCommandLineSuccess);
  // The counts must agree with literalPrizeChances, which tries every outcome, down to the whole
  // JSON line.
  EXPECT_EQ(cli.out.str(), chancesJson(testing::literalPrizeChances(
                               tips, PrizeRules::EightRanks, kHighestNumber)));
}

// ---- backtest

// The backtest written out step by step: each record from `start` on that is a possible
// draw, each tip's numbers compared one by one, the rank by the rules of the draw's date.
std::string literalBacktestJson(const std::vector<Tip>& tips, double start) {
  // old holds the five ranks, recent the eight ranks; each index is rank − 1.
  std::array<std::uint64_t, 5> old{};
  std::array<std::uint64_t, 8> recent{};
  std::size_t oldDraws = 0;
  std::size_t recentDraws = 0;
  for (const DrawRecord& record : testing::realHistory()) {
    // Records before start and records that are no possible draw are not counted, and neither are
    // their draws.
    if (record.date < start || !isValidDraw(record)) continue;
    // From this day on the eight-rank rules apply; earlier records use five ranks.
    const bool eightRanks = record.date >= dayNumber(2010, 9, 8);
    ++(eightRanks ? recentDraws : oldDraws);
    for (const Tip& tip : tips) {
      int hits = 0;
      bool zusatzzahl = false;
      for (const int number : tip) {
        // hits counts the tip numbers among the six drawn. zusatzzahl becomes true if any tip
        // number equals the extra number.
        for (int i = 1; i <= 6; ++i) hits += record.number(i) == number ? 1 : 0;
        zusatzzahl = zusatzzahl || record.zusatzzahl() == number;
      }
      const auto rank = prizeRank(eightRanks ? PrizeRules::EightRanks : PrizeRules::FiveRanks,
                                  hits, zusatzzahl);
      // No rank means no prize. at() throws if a rank lies beyond its rules' array.
      if (rank) ++(eightRanks ? recent.at(*rank - 1) : old.at(*rank - 1));
    }
  }
  const auto list = [](const auto& counts) {
    std::string text = "[";
    for (std::size_t i = 0; i < counts.size(); ++i) {
      text += (i > 0 ? ", " : "") + std::to_string(counts[i]);
    }
    return text + "]";
  };
  return "{\"draws\": " + std::to_string(oldDraws + recentDraws) +
         ", \"until_2010\": {\"draws\": " + std::to_string(oldDraws) + ", \"ranks\": " +
         list(old) + "}, \"since_2010\": {\"draws\": " + std::to_string(recentDraws) +
         ", \"ranks\": " + list(recent) + "}}\n";
}

TEST(CommandLine, BacktestEqualsACountWrittenOutOverTheHistory) {
  CommandLine cli;
  const std::vector<Tip> tips = {{1, 20, 22, 24, 27, 40}, {4, 30, 31, 32, 34, 33},
                                 {1, 3, 24, 32, 36, 42},  {7, 14, 21, 28, 35, 42},
                                 {1, 3, 24, 32, 36, 42}};  // two identical tickets win twice
  std::string content;
  for (const Tip& tip : tips) content += tipLine(tip);
  const std::string file = cli.tipFile(content);
  // The date is stored as the little-endian bytes of its double, the form the settings store holds
  // for the window's date field.
  const auto stored = [](double date) {
    const auto bytes = doubleToBytes(date);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  struct Case {
    const char* name;
    std::vector<std::string> from;
    std::optional<double> settingsStart;  // the window's start date of the statistics
    double expectedStart;
  };
  // Covers no stored start, a stored start, --from overriding a stored start, --from on both sides
  // of the rule change, and a start after the history.
  const Case cases[] = {
      {"the window's default start", {}, std::nullopt, dayNumber(1986, 9, 7)},
      {"the window's stored start", {}, dayNumber(2000, 1, 1), dayNumber(2000, 1, 1)},
      {"--from the first eight-rank draw", {"--from", "2010-09-08"}, dayNumber(2000, 1, 1),
       dayNumber(2010, 9, 8)},
      {"--from the last five-rank draw", {"--from=2010-09-05"}, std::nullopt,
       dayNumber(2010, 9, 5)},
      {"--from after the history", {"--from", "2030-01-01"}, std::nullopt,
       dayNumber(2030, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings are cleared between cases so that no stored start carries over.
    cli.settings.values.clear();
    if (c.settingsStart) cli.settings.values["DateTimePicker2"] = stored(*c.settingsStart);
    std::vector<std::string> arguments = {"backtest", file, "--json", "--draws", cli.drawFile()};
    arguments.insert(arguments.end(), c.from.begin(), c.from.end());
    ASSERT_EQ(cli.run(arguments), kCommandLineSuccess) << cli.err.str();
    EXPECT_EQ(cli.out.str(), literalBacktestJson(tips, c.expectedStart));
  }
  // The text gives each tip's best prize with its date.
  ASSERT_EQ(cli.run({"backtest", file, "--draws", cli.drawFile()}), kCommandLineSuccess);
  // Tip 3 holds the six numbers of the newest draw.
  EXPECT_NE(cli.out.str().find("Tipp 3: Rang 1 – Sechser am 21.08.2026"), std::string::npos)
      << cli.out.str();
}

TEST(CommandLine, TheDrawFileIsTheProgramsOwnUnlessOneIsNamed) {
  CommandLine cli;
  const std::string tips = cli.tipFile(tipLine({1, 3, 24, 32, 36, 42}));
  // Beside the program, as the window keeps it: the newest draw of the real history.
  ASSERT_EQ(cli.run({"check", tips, "--json"}), kCommandLineSuccess) << cli.err.str();
  // Without --draws, check uses the newest draw of the program's own file.
  EXPECT_EQ(cli.out.str().rfind("{\"date\": \"2026-08-21\"", 0), 0u) << cli.out.str();
  // A named file, here one of two draws.
  const std::string other = cli.dir.file("other.dat");
  writeDrawFile(other, {makeDraw(2024, 5, 22, {1, 3, 24, 32, 36, 41}, 42),
                        makeDraw(2024, 5, 26, {1, 2, 3, 4, 5, 6}, 7)});
  // The day asked is two days before the first record, and check takes that first record, the
  // first on or after the day.
  ASSERT_EQ(cli.run({"check", tips, "--date", "2024-05-20", "--draws", other, "--json"}),
            kCommandLineSuccess);
  // Five hits (1 3 24 32 36) plus the tip's 42 as Zusatzzahl gives rank 2.
  EXPECT_EQ(cli.out.str(),
            "{\"date\": \"2024-05-22\", \"numbers\": [1, 3, 24, 32, 36, 41], \"zusatzzahl\": 42, "
            "\"tips\": [{\"tip\": 1, \"numbers\": [1, 3, 24, 32, 36, 42], \"hits\": 5, "
            "\"zusatzzahl\": true, \"rank\": 2}]}\n");
  // A missing or cut draw file is a failure that names it.
  EXPECT_EQ(cli.run({"check", tips, "--draws", cli.dir.file("none.dat")}), kCommandLineFailure);
  EXPECT_NE(cli.err.str().find("E/A-Fehler"), std::string::npos) << cli.err.str();
  // Three bytes appended make a partial record, which fails with E/A-Fehler 100.
  std::ofstream(other, std::ios::app | std::ios::binary) << "cut";
  EXPECT_EQ(cli.run({"backtest", tips, "--draws", other}), kCommandLineFailure);
  EXPECT_NE(cli.err.str().find("E/A-Fehler 100"), std::string::npos) << cli.err.str();
}

// ---- check

TEST(CommandLine, CheckRefusesADrawThatIsNoPossibleDrawAndLeavesTheFile) {
  CommandLine cli;
  const std::string tips = cli.tipFile(tipLine({1, 2, 3, 4, 5, 6}));
  const std::string file = cli.dir.file("odd.dat");
  // A record with 1 twice cannot be a draw.
  writeDrawFile(file, {makeDraw(2024, 5, 22, {1, 1, 24, 32, 36, 41}, 42)});
  const std::string before = readWholeFile(file);
  EXPECT_EQ(cli.run({"check", tips, "--draws", file}), kCommandLineFailure);
  EXPECT_NE(cli.err.str().find("Die Ziehung vom Mi 22.05.24 ist keine mögliche Ziehung"),
            std::string::npos)
      << cli.err.str();
  // The refusal writes nothing: the file stays byte for byte the same.
  EXPECT_EQ(readWholeFile(file), before);
}

TEST(CommandLine, CheckNamesTheLinesThatAreNoTip) {
  CommandLine cli;
  // Tip 1 is printed sorted and has no number in the draw; tip 2 repeats 5.
  const std::string tips = cli.tipFile("9,8,7,6,5,4\r\n5,5,1,2,3,4\r\n");
  ASSERT_EQ(cli.run({"check", tips, "--date", "2026-08-21"}), kCommandLineSuccess);
  EXPECT_EQ(cli.out.str(),
            "Ziehung vom Fr 21.08.26: 1 3 24 32 36 42, Zusatzzahl 37\n"
            "Tipp 1: 4 5 6 7 8 9 – 0 Richtige – kein Gewinn\n"
            "Tipp 2: kein gültiger Tipp, die Zahl 5 steht mehrfach\n");
  ASSERT_EQ(cli.run({"check", tips, "--date", "2026-08-21", "--json"}), kCommandLineSuccess);
  // The invalid tip is the last entry, with valid false and its reason.
  EXPECT_NE(cli.out.str().find(
                "{\"tip\": 2, \"valid\": false, \"reason\": \"die Zahl 5 steht mehrfach\"}]}"),
            std::string::npos)
      << cli.out.str();
}

// ---- update

TEST(CommandLine, UpdateKeepsTheDrawsItStoredBeforeAFailure) {
  CommandLine cli;
  std::vector<DrawRecord> history = testing::realHistory();
  const DrawRecord newest = history.back();  // Friday 21 August 2026
  history.pop_back();
  // The file without its newest record, so the update has draws to add.
  writeDrawFile(cli.drawFile(), history);
  // Two draw days answered, then the server fails.
  int requests = 0;
  // The first two requests get one draw line each; every request after that throws.
  cli.http.server = [&requests](const std::string& url) -> HttpReply {
    ++requests;
    if (requests == 1) {
      EXPECT_NE(url.find("Datum=20260823"), std::string::npos) << url;
      return testing::FakeHttpClient::ok("20260823,2,4,6,8,10,12,14,");
    }
    if (requests == 2) return testing::FakeHttpClient::ok("20260826,1,3,5,7,9,11,13,");
    throw HttpError("Die Verbindung wurde unterbrochen.");
  };
  // No --server is given, so the server from the settings is used, as the check on the first
  // request's prefix shows.
  cli.settings.values["ServerEdit"] = std::string("http://draws.example");
  EXPECT_EQ(cli.run({"update", "--json"}), kCommandLineFailure);
  // Both draws are reported even though the run fails, because each was stored before the failure.
  EXPECT_EQ(cli.out.str(),
            "{\"added\": [\"2026-08-23\", \"2026-08-26\"], \"newest\": \"2026-08-26\"}\n");
  EXPECT_NE(cli.err.str().find("Die Verbindung wurde unterbrochen."), std::string::npos)
      << cli.err.str();
  EXPECT_EQ(cli.http.requests.front().url.rfind("http://draws.example/", 0), 0u);
  const std::vector<DrawRecord> stored = readDrawFile(cli.drawFile());
  ASSERT_EQ(stored.size(), history.size() + 2);
  // The first added record is the first answer's draw (2, 4, 6, …), and the removed newest draw
  // was not restored.
  EXPECT_EQ(stored[history.size()].number(1), 2);
  EXPECT_NE(stored.back().date, newest.date);
}

TEST(CommandLine, UpdateWithNothingNewEndsWellAndTheServerOptionWins) {
  CommandLine cli;
  const std::string before = readWholeFile(cli.drawFile());
  cli.settings.values["ServerEdit"] = std::string("http://set.example");
  // --server overrides the server stored in the settings.
  ASSERT_EQ(cli.run({"update", "--server", "http://asked.example:8045/"}), kCommandLineSuccess)
      << cli.err.str();
  EXPECT_EQ(cli.out.str(), "0 neue Ziehungen; die neueste ist vom Fr 21.08.26\n");
  ASSERT_FALSE(cli.http.requests.empty());
  EXPECT_EQ(cli.http.requests.front().url,
            "http://asked.example:8045/zahlen/lotto_neu.asp?Datum=20260823&Programm=KalkuAT");
  // Nothing new leaves the file untouched.
  EXPECT_EQ(readWholeFile(cli.drawFile()), before);
  // Without a server the run fails and says so; the file stays as it was.
  cli.http.server = nullptr;
  EXPECT_EQ(cli.run({"update", "--json"}), kCommandLineFailure);
  EXPECT_EQ(cli.out.str(), "{\"added\": [], \"newest\": \"2026-08-21\"}\n");
  EXPECT_NE(cli.err.str().find("Keine Verbindung zum Ziehungsserver"), std::string::npos)
      << cli.err.str();
  EXPECT_EQ(readWholeFile(cli.drawFile()), before);
}

// ---- import

TEST(CommandLine, ImportFillsACutHistoryAndCountsWhatItFound) {
  CommandLine cli;
  const std::vector<DrawRecord> history = testing::realHistory();
  const std::size_t cut = history.size() - 40;
  // The history without its last 40 records.
  writeDrawFile(cli.drawFile(), {history.begin(), history.begin() + static_cast<long>(cut)});
  // The ISO date and the seven numbers, each preceded by the separator, ending in CRLF.
  const auto line = [](const DrawRecord& record, const char* separator) {
    std::string text = isoDate(record.date);
    for (int i = 1; i <= 6; ++i) text += separator + std::to_string(record.number(i));
    return text + separator + std::to_string(record.zusatzzahl()) + "\r\n";
  };
  // A header, the draws after the cut, three stored ones again, one stored draw with other
  // numbers, and lines that are no draw.
  std::string csv = "datum;z1;z2;z3;z4;z5;z6;zz\r\n";
  for (std::size_t i = cut; i < history.size(); ++i) csv += line(history[i], ";");
  // Three records already stored are repeated, which gives present 3.
  for (std::size_t i = cut - 3; i < cut; ++i) csv += line(history[i], ";");
  DrawRecord changed = history[cut - 10];
  // Takes the smallest number the record does not hold, so the changed record still holds seven
  // different numbers but conflicts with the stored one.
  for (int n = 1; n <= 45; ++n) {  // its first number becomes one the draw does not hold
    bool drawn = false;
    for (int i = 1; i <= 7; ++i) drawn = drawn || history[cut - 10].bytes[i - 1] == n;
    if (!drawn) {
      changed.bytes[0] = static_cast<std::uint8_t>(n);
      break;
    }
  }
  csv += line(changed, ";");
  csv += "2026-08-23;1;1;2;3;4;5;6\r\n";     // a number twice
  csv += "2026-12-20;1;2;3;4;5;6;7\r\n";     // after today
  csv += "31.02.2020;1;2;3;4;5;6;7\r\n";     // no date
  const std::string file = cli.dir.file("draws.csv");
  std::ofstream(file, std::ios::binary) << csv;
  // 40 new + 3 present + 1 conflict + the header = 45 lines before the refused ones, so the
  // refused lines are 46, 47 and 48.
  const int lines = static_cast<int>(history.size() - cut) + 3 + 1 + 1;  // before the refused

  ASSERT_EQ(cli.run({"import", file, "--json"}), kCommandLineSuccess) << cli.err.str();
  EXPECT_EQ(cli.out.str(), "{\"added\": 40, \"present\": 3, \"conflicts\": 1, \"refused\": [" +
                               std::to_string(lines + 1) + ", " + std::to_string(lines + 2) + ", " +
                               std::to_string(lines + 3) + "], \"replaced\": 0}\n");
  // Without --replace a conflict is kept as it is, and err points to --replace.
  EXPECT_NE(cli.err.str().find("--replace"), std::string::npos);
  // The history up to the cut and every new draw, byte for byte as the bundled file.
  std::vector<DrawRecord> whole = history;
  // The conflict was not replaced, so the file must equal the full history. Byte 7 is set to 1 in
  // every expected record to match the file as written.
  for (DrawRecord& record : whole) record.bytes[7] = 1;
  EXPECT_EQ(readWholeFile(cli.drawFile()), encodeDrawFile(whole));

  // Once more with --replace: nothing new, the one conflict replaced in its place.
  ASSERT_EQ(cli.run({"import", file, "--replace"}), kCommandLineSuccess);
  // The 40 lines added before now count as present: 40 + 3 = 43. The conflict is replaced, and the
  // same 3 lines are refused.
  EXPECT_EQ(cli.out.str().rfind("0 neue Ziehungen, 43 schon vorhanden, 1 Konflikt (1 ersetzt), "
                                "3 Zeilen abgewiesen",
                                0),
            0u)
      << cli.out.str();
  // The replaced record keeps its position and takes the changed first number.
  EXPECT_EQ(readDrawFile(cli.drawFile())[cut - 10].number(1), changed.number(1));

  // A file that cannot be read changes nothing.
  const std::string before = readWholeFile(cli.drawFile());
  // A CSV that cannot be read fails with E/A-Fehler and leaves the draw file as it was.
  EXPECT_EQ(cli.run({"import", cli.dir.file("missing.csv")}), kCommandLineFailure);
  EXPECT_NE(cli.err.str().find("E/A-Fehler"), std::string::npos) << cli.err.str();
  EXPECT_EQ(readWholeFile(cli.drawFile()), before);
}

}  // namespace
}  // namespace lotto
