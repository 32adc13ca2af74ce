/*
 * Runs the headless commands. runCommandLine looks up the command named by the first word and
 * parses the other words against that command's CommandSpec into Arguments. It then hands a
 * CommandRun to the handler that commands() keeps under the same name. CommandRun holds the parsed
 * arguments and the services, and it offers the steps several commands share: finding the draw
 * file, reading the window's second settings group, and reading the tip file. Each handler writes
 * its result to the output stream, as text or, with --json, as one JSON object, and writes
 * warnings to the error stream. A wrong call throws UsageError and is answered with usage text;
 * any other AppError or std::exception gets one line; all of them end in kCommandLineFailure.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/window_parts.h"
#include "chart/chart_tab.h"
#include "draws/download.h"
#include "draws/draw_import.h"
#include "draws/draw_file.h"
#include "evaluation/draw_choice.h"
#include "evaluation/scoring.h"
#include "output/tip_file.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/german.h"
#include "platform/program_folders.h"
#include "platform/text_safety.h"
#include "prizes/backtest.h"
#include "prizes/chance_page.h"
#include "prizes/chances.h"
#include "prizes/ranks.h"

namespace lotto {
namespace {

// Prefix of every error line that runCommandLine writes for a failed call.
constexpr const char* kProgramName = "kalkuat-cli";

// Written on its own for an empty call (to the error stream, with failure) and for a help word in
// first place (to the output stream, with success). It is also written after a usage error when
// the command itself was not found.
constexpr const char* kGeneralHelp =
    "Aufruf: kalkuat-cli BEFEHL [OPTIONEN]\n"
    "\n"
    "Der Lotto-Kalkulant ohne Fenster, für Skripte und Zeitpläne. Er arbeitet mit\n"
    "denselben Dateien wie das Programm: der Ziehungsdatei im Datenordner (oder der mit\n"
    "--draws genannten), den Tippdateien (.blt) und dem Ziehungsserver der Einstellungen.\n"
    "\n"
    "Befehle:\n"
    "  chances TIPPDATEI    die genauen Gewinnchancen der Tipps in einer Ziehung\n"
    "  backtest TIPPDATEI   was die Tipps in den gespeicherten Ziehungen gewonnen hätten\n"
    "  check TIPPDATEI      die Tipps gegen eine Ziehung prüfen\n"
    "  update               die Ziehungen vom Ziehungsserver aktualisieren\n"
    "  import CSV-DATEI     Ziehungen aus einer CSV-Datei übernehmen\n"
    "\n"
    "„kalkuat-cli BEFEHL --help“ beschreibt einen Befehl.\n"
    "Exit-Status: 0 bei Erfolg, 2 bei einem Fehler oder einem falschen Aufruf.\n";

// What a command takes: its positional arguments, its options with a value and its
// switches; everything else is refused.
struct CommandSpec {
  // Compared with the first word of the call, and also used as the key into commands().
  std::string name;
  // Only their count is checked. Fewer or more positional words than names is a usage error, and
  // the first missing name is the one reported.
  std::vector<std::string> positional;  // their names in the usage
  // Options that take a value, given either as "--name=value" or as "--name value".
  std::set<std::string> withValue;
  // Options without a value; given twice, they simply count once, while a value option given twice
  // is refused.
  std::set<std::string> switches;
  // Printed for --help, and after a usage error once the command is known.
  std::string help;
};

// Built once on the first call. Every name here must also be a key of commands(), because
// runCommandLine looks it up there with at().
const std::vector<CommandSpec>& commandSpecs() {
  static const std::vector<CommandSpec> specs = {
      {"chances",
       {"TIPPDATEI"},
       {},
       {"--json"},
       "Aufruf: kalkuat-cli chances TIPPDATEI [--json]\n"
       "\n"
       "Die genauen Gewinnchancen der Tipps einer Tippdatei zusammen in einer Ziehung, nach\n"
       "den Gewinnrängen seit dem 8. September 2010: über alle 317.657.340 möglichen Ausgänge\n"
       "(8.145.060 Ziehungen mal 39 Zusatzzahlen) gezählt, in wie vielen der beste Rang eines\n"
       "der Tipps 1, 2, … 8 ist und in wie vielen kein Tipp gewinnt. Gleiche Tipps zählen\n"
       "einmal. Zeilen, die kein gültiger Tipp sind, werden übergangen und genannt.\n"
       "\n"
       "  --json   ein JSON-Objekt: {\"outcomes\": …, \"best_rank\": [8 Zahlen], \"none\": …}\n"},
      {"backtest",
       {"TIPPDATEI"},
       {"--from", "--draws"},
       {"--json"},
       "Aufruf: kalkuat-cli backtest TIPPDATEI [--from JJJJ-MM-TT] [--draws ZIEHUNGSDATEI] "
       "[--json]\n"
       "\n"
       "Was die Tipps einer Tippdatei in den gespeicherten Ziehungen gewonnen hätten, jede\n"
       "Ziehung nach den Gewinnrängen ihres Datums (fünf Ränge bis 7.9.2010, acht danach):\n"
       "wie oft jeder Rang erreicht wurde (jeder Tipp zählt, auch gleiche) und der beste\n"
       "Gewinn jedes Tipps.\n"
       "\n"
       "  --from JJJJ-MM-TT   die Ziehungen ab diesem Tag; ohne die Option ab dem Startdatum\n"
       "                      der Statistik im Programm\n"
       "  --draws DATEI       diese Ziehungsdatei statt der des Programms\n"
       "  --json              ein JSON-Objekt: {\"draws\": …, \"until_2010\": {\"draws\": …,\n"
       "                      \"ranks\": [5 Zahlen]}, \"since_2010\": {\"draws\": …, \"ranks\":\n"
       "                      [8 Zahlen]}}\n"},
      {"check",
       {"TIPPDATEI"},
       {"--date", "--draws"},
       {"--json"},
       "Aufruf: kalkuat-cli check TIPPDATEI [--date JJJJ-MM-TT] [--draws ZIEHUNGSDATEI] "
       "[--json]\n"
       "\n"
       "Prüft die Tipps einer Tippdatei gegen die Ziehung eines Tages wie das Programm: die\n"
       "erste Ziehung an oder nach dem Tag, ohne --date die neueste. Für jeden Tipp die\n"
       "Richtigen, die Zusatzzahl und der Gewinnrang nach den Regeln des Ziehungsdatums.\n"
       "\n"
       "  --date JJJJ-MM-TT   der Tag der Ziehung\n"
       "  --draws DATEI       diese Ziehungsdatei statt der des Programms\n"
       "  --json              ein JSON-Objekt: {\"date\": …, \"numbers\": [6 Zahlen],\n"
       "                      \"zusatzzahl\": …, \"tips\": [{\"tip\": …, \"numbers\": […],\n"
       "                      \"hits\": …, \"zusatzzahl\": true|false, \"rank\": …|null}]};\n"
       "                      eine Zeile, die kein gültiger Tipp ist, als {\"tip\": …,\n"
       "                      \"valid\": false, \"reason\": …}\n"},
      {"update",
       {},
       {"--draws", "--server"},
       {"--json"},
       "Aufruf: kalkuat-cli update [--draws ZIEHUNGSDATEI] [--server ADRESSE] [--json]\n"
       "\n"
       "Holt jede Ziehung nach der neuesten gespeicherten vom Ziehungsserver, wie das\n"
       "Programm beim Aktualisieren, und nennt jede neue Ziehung. Scheitert der Lauf, bleiben\n"
       "die schon gespeicherten Ziehungen gespeichert und der Exit-Status ist 2.\n"
       "\n"
       "  --draws DATEI       diese Ziehungsdatei statt der des Programms\n"
       "  --server ADRESSE    dieser Ziehungsserver statt des eingestellten\n"
       "  --json              ein JSON-Objekt: {\"added\": [Daten], \"newest\": Datum}\n"},
      {"import",
       {"CSV-DATEI"},
       {"--draws"},
       {"--replace", "--json"},
       "Aufruf: kalkuat-cli import CSV-DATEI [--draws ZIEHUNGSDATEI] [--replace] [--json]\n"
       "\n"
       "Übernimmt die Ziehungen einer CSV-Datei (Datum,Z1,Z2,Z3,Z4,Z5,Z6,Zusatzzahl; Datum\n"
       "JJJJ-MM-TT oder TT.MM.JJJJ, „,“ oder „;“ zwischen den Feldern, eine Kopfzeile nach\n"
       "Belieben) in die Ziehungsdatei: jede Ziehung, die dort fehlt, in der Reihenfolge der\n"
       "Daten. Eine gespeicherte Ziehung desselben Tages mit anderen Zahlen ist ein Konflikt\n"
       "und bleibt, wie sie ist, außer mit --replace. Jede Zeile, die keine mögliche\n"
       "Ziehung ist, wird mit ihrer Nummer abgewiesen. Die Ziehungsdatei wird ganz oder gar\n"
       "nicht geschrieben.\n"
       "\n"
       "  --draws DATEI       diese Ziehungsdatei statt der des Programms\n"
       "  --replace           Konflikte durch die Ziehungen der CSV-Datei ersetzen\n"
       "  --json              ein JSON-Objekt: {\"added\": …, \"present\": …, \"conflicts\": …,\n"
       "                      \"refused\": [Zeilennummern], \"replaced\": …}\n"},
  };
  return specs;
}

// The result of parseArguments. Options are keyed by their full name, two dashes included, e.g.
// "--draws".
struct Arguments {
  const CommandSpec* spec = nullptr;
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
  // Set by --help or -h anywhere among the words; when it is set, the positional count is not
  // checked.
  bool help = false;

  // Only for switches; an option with a value is read through value() instead.
  bool has(const std::string& name) const { return switches.contains(name); }
  // Gives an empty optional when the option was not given. "--from=" gives an empty string, not
  // nullopt.
  std::optional<std::string> value(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
};

// A wrong call: its message and the usage of the command.
class UsageError : public AppError {
 public:
  using AppError::AppError;
};

// A linear search over the specs. An unknown name becomes a UsageError that quotes a printable
// excerpt of what was typed.
const CommandSpec& commandSpec(const std::string& name) {
  const auto spec = std::find_if(commandSpecs().begin(), commandSpecs().end(),
                                 [&](const CommandSpec& s) { return s.name == name; });
  if (spec == commandSpecs().end()) {
    throw UsageError("Unbekannter Befehl: " + printableExcerpt(name, 40));
  }
  return *spec;
}

// words[0] is the command's name.
Arguments parseArguments(const CommandSpec& spec, const std::vector<std::string>& words) {
  Arguments arguments;
  arguments.spec = &spec;
  // Starts at 1 because words[0] is the command's name.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Recognised before any option parsing, so --help works for every command even though no spec
    // lists it.
    if (word == "--help" || word == "-h") {
      arguments.help = true;
    } else if (word.starts_with("--")) {
      // The name is everything before the first '='. Without '=', find returns npos and substr
      // takes the whole word.
      const std::size_t equals = word.find('=');
      const std::string name = word.substr(0, equals);
      if (spec.withValue.contains(name)) {
        // A value option may appear only once; a second --draws is refused instead of overriding
        // the first.
        if (arguments.values.contains(name)) throw UsageError("Die Option " + name + " steht zweimal");
        if (equals != std::string::npos) {
          arguments.values[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
          // Takes the next word as the value even when it starts with "--": "--draws --json" sets
          // --draws to "--json". The ++i keeps that word from being parsed again.
          arguments.values[name] = words[++i];
        } else {
          throw UsageError("Der Option " + name + " fehlt ihr Wert");
        }
      } else if (spec.switches.contains(word)) {
        // Switches are matched on the whole word, so "--json=1" is not a switch and ends in the
        // unknown-option error.
        arguments.switches.insert(word);
      } else {
        throw UsageError("Unbekannte Option für " + spec.name + ": " +
                         printableExcerpt(word, 40));
      }
    } else {
      // Any word that does not start with "--" counts as positional, including "-x" and "-".
      arguments.positional.push_back(word);
    }
  }
  // With help asked for, the count checks are skipped, so "import --help" without a CSV file still
  // shows help.
  if (arguments.help) return arguments;
  if (arguments.positional.size() < spec.positional.size()) {
    // Names the first missing argument: "import" with no further word reports CSV-DATEI.
    throw UsageError("Es fehlt: " + spec.positional[arguments.positional.size()]);
  }
  // Names the first surplus word; a command without positional arguments refuses any such word.
  if (arguments.positional.size() > spec.positional.size()) {
    throw UsageError("Zu viele Argumente: " +
                     printableExcerpt(arguments.positional[spec.positional.size()], 40));
  }
  return arguments;
}

// ---- JSON

std::string jsonString(std::string_view text) {
  // Escapes only '"', '\\' and bytes below 0x20; every other byte, UTF-8 sequences included, is
  // copied unchanged.
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      static constexpr const char* kHex = "0123456789abcdef";
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// Meant for ranges of integers, since each element goes through std::to_string.
template <typename Range>
std::string jsonArray(const Range& values) {
  std::string json = "[";
  for (const auto& value : values) {
    // A size above 1 means at least one element is already written, because the opening bracket
    // alone is one character.
    if (json.size() > 1) json += ", ";
    json += std::to_string(value);
  }
  return json + "]";
}

// ---- the console as the user interaction of the headless commands

// Messages go to the error stream; nothing is asked, no dialog opens.
class ConsoleInteraction : public UserInteraction {
 public:
  explicit ConsoleInteraction(std::ostream& err) : err_(err) {}
  // Both kinds of message go to the error stream, which keeps the output stream for results and
  // JSON only.
  void showMessage(const std::string& text) override { err_ << text << '\n'; }
  void showError(const std::string& text) override { err_ << text << '\n'; }
  // Every question is answered no and every text input returns its preset, so the shared code runs
  // without waiting on a user.
  bool askYesNo(const std::string& /*caption*/, const std::string& /*text*/) override {
    return false;
  }
  std::string inputText(const std::string& /*caption*/, const std::string& /*prompt*/,
                        const std::string& preset) override {
    return preset;
  }
  // No file dialogs here: opening and saving both return no file.
  std::optional<ChosenFile> openFile(const FileDialogSpec& /*spec*/) override {
    return std::nullopt;
  }
  std::optional<ChosenFile> saveFile(const FileDialogSpec& /*spec*/) override {
    return std::nullopt;
  }
  void setBusy(bool /*busy*/) override {}
  void redraw() override {}
  // Never due, so code that redraws on request does nothing in a headless run.
  bool redrawDue() override { return false; }
  // Every modal dialog counts as cancelled.
  ModalResult showModal(ModalDialog& /*dialog*/) override { return ModalResult::Cancel; }

 private:
  // Held by reference, so the stream must outlive the interaction.
  std::ostream& err_;
};

// ---- shared steps

class CommandRun {
 public:
  // Keeps references only. Both arguments must outlive the run, as they do in runCommandLine.
  CommandRun(const Arguments& arguments, const CommandLineServices& services)
      : arguments_(arguments), services_(services) {}

  const Arguments& arguments() const { return arguments_; }
  std::ostream& out() const { return services_.out; }
  std::ostream& err() const { return services_.err; }
  // --json is a switch in every spec, so each of the five commands can answer in JSON.
  bool json() const { return arguments_.has("--json"); }

  // The draw file named with --draws, else the program's own, in the data folder the
  // window uses (made ready as the window makes it at its start).
  std::string drawFile() const {
    // A path given with --draws is returned as it is, without preparing any folder.
    if (const auto named = arguments_.value("--draws")) return *named;
    // The folders are derived from the program file, the same way the window finds its data
    // folder.
    const ProgramFolders folders =
        programFoldersFor(services_.programFile, MainWindow::kHelpPageName);
    // If the data folder cannot be prepared, this is reported on the error stream but does not
    // stop the command; the path is returned anyway.
    try {
      prepareDataFolder(folders, kDrawFileName);
    } catch (const AppError& failure) {
      err() << "Der Datenordner " << folders.data
            << " konnte nicht eingerichtet werden: " << failure.what() << '\n';
    }
    return folders.data + kDrawFileName;
  }

  // The window's settings of the second group: the server, the proxy, the start date of
  // the statistics. Values that cannot be read keep their defaults, as in the window.
  void readWindowSettings(InternetOptions& internet, DateField& statisticsStart) const {
    // openKey and the read share one try block, so a key that cannot be opened skips the read and
    // every field keeps its default.
    try {
      services_.settings.openKey(kSettingsKey);
      readSecondSettingsGroup(internet, statisticsStart, services_.settings);
    } catch (const AppError&) {
      // Without a readable key every value keeps its default.
    }
    // Without a proxy host, the port is reset to 80 whatever was stored.
    if (internet.proxyHost.text.empty()) internet.proxyPort.text = "80";
  }

  // The lines of the tip file, each a tip or why it is none.
  std::vector<TipOfFile> readTipFile() const {
    // The tip file is the first positional word; each of the three commands that call this takes
    // exactly one.
    const std::string& path = arguments_.positional.front();
    // Checked first, so a path that is missing gets its own message rather than a read failure.
    if (!fileExists(path)) {
      throw AppError("Die Tippdatei " + path + " gibt es nicht oder sie ist keine Datei.");
    }
    std::string bytes;
    try {
      bytes = readTipFileBytes(path);
    } catch (const AppError& failure) {
      // The read failure is thrown again with the tip file's path in front of it.
      throw AppError("Die Tippdatei " + path + " kann nicht gelesen werden: " + failure.what());
    }
    return tipsOfTipFile(bytes);
  }

  // The valid tips of the file; the others are named on the error stream. A file without a
  // valid tip is a failure.
  std::vector<Tip> validTips(const std::vector<TipOfFile>& lines) const {
    std::vector<Tip> tips;
    for (const TipOfFile& line : lines) {
      // Lines without numbers are reported with their tip number and left out, so the result can
      // be shorter than the file.
      if (line.numbers) {
        tips.push_back(*line.numbers);
      } else {
        err() << "Tipp " << line.tip << " wird nicht gezählt: " << line.problem << '\n';
      }
    }
    // Throws only when no line at all is valid; one valid tip among invalid ones is enough.
    if (tips.empty()) {
      throw AppError("Die Tippdatei " + arguments_.positional.front() +
                     " enthält keinen gültigen Tipp.");
    }
    return tips;
  }

  Clock& clock() const { return services_.clock; }
  HttpClient& http() const { return services_.http; }

 private:
  const Arguments& arguments_;
  const CommandLineServices& services_;
};

// Joins the numbers with single spaces: {3, 14, 27} gives "3 14 27".
std::string numbersText(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (const std::int32_t number : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number);
  }
  return text;
}

// Uses elements 1 to 6 of DrawNumbers as the numbers and element 7 as the Zusatzzahl; element 0 is
// not printed.
std::string drawText(const DrawRecord& record) {
  const DrawNumbers numbers = drawNumbersOf(record);
  return formatDrawDate(record.date) + ": " +
         numbersText({numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]}) +
         ", Zusatzzahl " + std::to_string(numbers[7]);
}

// ---- the commands

int showChances(const CommandRun& run) {
  // Invalid lines go to the error stream and are left out; equal tips stay in the list as often as
  // they occur.
  const std::vector<Tip> tips = run.validTips(run.readTipFile());
  const PrizeChances chances = prizeChances(tips);
  if (run.json()) {
    run.out() << "{\"outcomes\": " << chances.outcomes
              << ", \"best_rank\": " << jsonArray(chances.bestRank)
              << ", \"none\": " << chances.noPrize << "}\n";
    return kCommandLineSuccess;
  }
  // The set only counts distinct tips for the heading; the chances are computed from the full list
  // above.
  std::set<Tip> different(tips.begin(), tips.end());
  // Uses the singular for exactly one tip.
  run.out() << "Gewinnchancen von " << tips.size() << (tips.size() == 1 ? " Tipp" : " Tipps");
  if (different.size() != tips.size()) run.out() << " (" << different.size() << " verschiedene)";
  run.out() << " in einer Ziehung, gezählt über alle " << formatGrouped(chances.outcomes)
            << " Ausgänge:\n";
  // Rank 1 is the best rank. The loop covers as many ranks as the rules of the computed chances
  // have.
  for (int rank = 1; rank <= rankCount(chances.rules); ++rank) {
    run.out() << "  " << rankLabel(chances.rules, rank) << ": bester Rang in "
              << formatGrouped(chances.bestRank[static_cast<std::size_t>(rank - 1)])
              << " Ausgängen; dieser Rang oder besser " << oneInText(oneIn(chances, rank))
              << '\n';
  }
  // oneIn with the last rank covers every winning outcome, because "this rank or better" for the
  // lowest rank includes all ranks.
  run.out() << "  kein Gewinn: " << formatGrouped(chances.noPrize) << " Ausgänge\n"
            << "  irgendein Gewinn: " << oneInText(oneIn(chances, rankCount(chances.rules)))
            << '\n'
            << "  erwartete Gewinne je Ziehung: "
            << formatDecimal(expectedWinningTips(tips.size()).value(), 3) << '\n'
            << ChancePage::kNote << '\n';
  return kCommandLineSuccess;
}

int showBacktest(const CommandRun& run) {
  const std::vector<TipOfFile> lines = run.readTipFile();
  const std::vector<Tip> tips = run.validTips(lines);
  double start = 0;
  // With --from, the date must be ISO. Without it, the start is the statistics start date from the
  // window's settings, or its default when the settings cannot be read.
  if (const auto from = run.arguments().value("--from")) {
    const auto date = parseIsoDate(*from);
    if (!date) throw UsageError("Kein Datum der Form JJJJ-MM-TT: " + printableExcerpt(*from, 40));
    start = *date;
  } else {
    InternetOptions internet;
    ChartTab chart;
    run.readWindowSettings(internet, chart.statisticsStart);
    start = chart.statisticsStart.date();
  }
  // The start is rounded to a whole day before the draw file is tested.
  const BacktestResult result = backtestDrawFile(run.drawFile(), tips, roundToDay(start));
  // Records that are no possible draw are counted and reported, but they do not make the command
  // fail.
  if (result.invalidDraws > 0) {
    run.err() << result.invalidDraws
              << (result.invalidDraws == 1 ? " Datensatz ist" : " Datensätze sind")
              << " keine mögliche Ziehung und wurde übergangen.\n";
  }
  // The total over both periods of prize rules.
  const std::size_t draws = result.fiveRanks.draws + result.eightRanks.draws;
  if (run.json()) {
    // Cuts rankReached down to the number of ranks the period's rules have: five before the 2010
    // change, eight after it.
    const auto ranks = [](const BacktestPeriod& period) {
      std::vector<std::uint64_t> counts(period.rankReached.begin(),
                                        period.rankReached.begin() + rankCount(period.rules));
      return jsonArray(counts);
    };
    run.out() << "{\"draws\": " << draws << ", \"until_2010\": {\"draws\": "
              << result.fiveRanks.draws << ", \"ranks\": " << ranks(result.fiveRanks)
              << "}, \"since_2010\": {\"draws\": " << result.eightRanks.draws
              << ", \"ranks\": " << ranks(result.eightRanks) << "}}\n";
    return kCommandLineSuccess;
  }
  run.out() << "Ziehungen ab " << formatShortDate(start) << ": " << formatGrouped(draws) << '\n';
  for (const BacktestPeriod* period : {&result.fiveRanks, &result.eightRanks}) {
    // A period with no draws in range is left out of the text; the JSON form always has both
    // periods.
    if (period->draws == 0) continue;
    run.out() << (period->rules == PrizeRules::FiveRanks ? "bis 7.9.2010" : "ab 8.9.2010")
              << ", " << formatGrouped(period->draws) << " Ziehungen:\n";
    for (int rank = 1; rank <= rankCount(period->rules); ++rank) {
      run.out() << "  " << rankLabel(period->rules, rank) << ": "
                << formatGrouped(period->rankReached[static_cast<std::size_t>(rank - 1)])
                << '\n';
    }
  }
  run.out() << "Bester Gewinn je Tipp:\n";
  // bestOfTip is indexed by the count of valid lines seen so far. With lines valid, invalid,
  // valid, tips 1 and 3 read entries 0 and 1.
  std::size_t taken = 0;
  for (const TipOfFile& line : lines) {
    if (!line.numbers) continue;
    const auto& best = result.bestOfTip[taken++];
    run.out() << "  Tipp " << line.tip << ": "
              << (best ? std::string(rankLabel(best->rules, best->rank)) + " am " +
                             formatShortDate(best->date)
                       : std::string("kein Gewinn"))
              << '\n';
  }
  return kCommandLineSuccess;
}

int checkTips(const CommandRun& run) {
  const std::vector<TipOfFile> lines = run.readTipFile();
  // Unlike the other two commands, check needs only some line to exist, so a file of invalid lines
  // still gets each reason printed.
  if (lines.empty()) {
    throw AppError("Die Tippdatei " + run.arguments().positional.front() +
                   " enthält keinen Tipp.");
  }
  const std::string path = run.drawFile();
  const DrawHistory history = readDrawHistory(path);
  if (history.records.empty()) throw AppError("Die Ziehungsdatei " + path + " ist leer.");
  // Defaults to the last record in the file, which is the newest.
  std::size_t chosen = history.records.size() - 1;
  if (const auto asked = run.arguments().value("--date")) {
    const auto date = parseIsoDate(*asked);
    if (!date) throw UsageError("Kein Datum der Form JJJJ-MM-TT: " + printableExcerpt(*asked, 40));
    // The window's choice: the first draw on or after the day, else the newest.
    const DrawChoice choice = chooseDrawByDate(history, *date);
    // A choice that failed at the file's cut end goes to throwIfCut before the general no-draw
    // error.
    if (choice.failedAtCut) history.throwIfCut();
    // Without any draw to show, the command ends here.
    if (!choice.shown) throw AppError("Die Ziehungsdatei " + path + " enthält keine Ziehung.");
    chosen = *choice.shown;
  }
  const DrawRecord& record = history.records[chosen];
  ScoringFields scoring;
  scoring.scoredDraw = drawNumbersOf(record);
  // A stored record that is no possible draw is refused instead of scored.
  if (const auto problem = drawProblem(scoring.scoredDraw)) {
    throw AppError("Die Ziehung vom " + formatDrawDate(record.date) +
                   " ist keine mögliche Ziehung (" + *problem + "); gegen sie wird nicht geprüft.");
  }
  // The rules follow the draw's date, so a draw up to 7.9.2010 is ranked on five ranks and a later
  // one on eight.
  const PrizeRules rules = rulesOfDate(record.date);
  const DrawNumbers& drawn = scoring.scoredDraw;
  // Tip objects are collected here so the JSON object can be written in one piece after the loop,
  // with date and numbers in front.
  std::ostringstream tipsJson;
  if (!run.json()) run.out() << "Ziehung vom " << drawText(record) << '\n';
  for (const TipOfFile& line : lines) {
    if (!line.numbers) {
      if (run.json()) {
        // tellp above 0 means an object is already written, so a comma comes first.
        tipsJson << (tipsJson.tellp() > 0 ? ", " : "") << "{\"tip\": " << line.tip
                 << ", \"valid\": false, \"reason\": " << jsonString(line.problem) << "}";
      } else {
        run.out() << "Tipp " << line.tip << ": kein gültiger Tipp, " << line.problem << '\n';
      }
      continue;
    }
    // The window sorts a tip before it scores it.
    Tip numbers = *line.numbers;
    // Sorts a copy of the tip, so both the scoring and the printed numbers use ascending order.
    std::sort(numbers.begin(), numbers.end());
    // Updates scoring.hits and scoring.zusatzzahlHit against the scoredDraw set above; the same
    // ScoringFields is reused for every tip.
    scoring.scoreNumbers(numbers);
    // An empty rank means no prize. It is printed as null in JSON and passed to rankLabel in the
    // text form.
    const std::optional<int> rank = prizeRank(rules, scoring.hits, scoring.zusatzzahlHit);
    if (run.json()) {
      tipsJson << (tipsJson.tellp() > 0 ? ", " : "") << "{\"tip\": " << line.tip
               << ", \"numbers\": " << jsonArray(numbers)
               << ", \"hits\": " << static_cast<int>(scoring.hits)
               << ", \"zusatzzahl\": " << (scoring.zusatzzahlHit ? "true" : "false")
               << ", \"rank\": " << (rank ? std::to_string(*rank) : std::string("null")) << "}";
    } else {
      run.out() << "Tipp " << line.tip << ": " << numbersText({numbers.begin(), numbers.end()})
                << " – " << static_cast<int>(scoring.hits) << " Richtige"
                << (scoring.zusatzzahlHit ? " + Zusatzzahl" : "") << " – "
                << rankLabel(rules, rank) << '\n';
    }
  }
  if (run.json()) {
    run.out() << "{\"date\": " << jsonString(isoDate(record.date))
              << ", \"numbers\": " << jsonArray(std::vector<std::int32_t>(drawn.begin() + 1, drawn.begin() + 7))
              << ", \"zusatzzahl\": " << drawn[7] << ", \"tips\": [" << tipsJson.str() << "]}\n";
  }
  return kCommandLineSuccess;
}

int updateDraws(const CommandRun& run) {
  // Calls drawFile first, so the data folder is prepared before the settings are read.
  const std::string path = run.drawFile();
  InternetOptions internet;
  ChartTab chart;
  run.readWindowSettings(internet, chart.statisticsStart);
  // --server replaces the stored server address for this run.
  if (const auto server = run.arguments().value("--server")) internet.server.text = *server;

  // The number of records before the run. A missing file counts as zero, so every record found
  // afterwards is reported as new.
  const std::size_t before = fileExists(path) ? readDrawFile(path).size() : 0;
  // The parts the window's update run works on, here without a window.
  ConsoleInteraction console(run.err());
  // These window parts stand alone here; after the run, only the draw file and failure are read.
  DrawOnShow show;
  // The working date starts at the statistics start date from the settings.
  double workingDate = chart.statisticsStart.date();
  CommandButtons buttons;
  std::string status;
  ProgressBar progress;
  DrawDownload download;
  QuietFailure failure;
  // The chosen date starts at today's date from the clock.
  show.chosenDate.setDate(run.clock().today());
  try {
    // Failures the run reports quietly land in failure, and thrown ones are stored there too, so
    // both reach the report below.
    downloadDraws({.drawFile = path,
                   .server = internet.server,
                   .proxyHost = internet.proxyHost,
                   .proxyPort = internet.proxyPort,
                   .show = show,
                   .workingDate = workingDate,
                   .updateButton = buttons.updateButton,
                   .downloadButton = buttons.downloadButton,
                   .stopButton = buttons.stopButton,
                   .status = status,
                   .progress = progress,
                   .run = download,
                   .ui = console,
                   .http = run.http(),
                   .clock = run.clock(),
                   .quietFailure = &failure});
  } catch (const AppError& error) {
    // A thrown failure is marked as not being a missing connection.
    failure = {error.what(), false};
  }

  // What the run stored: every record after those that were there.
  std::vector<DrawRecord> records;
  // The file is read again to find what the run appended.
  if (fileExists(path)) records = readDrawFile(path);
  std::vector<std::string> added;
  // min covers a file that is now shorter than before; in that case nothing is listed.
  for (std::size_t i = std::min(before, records.size()); i < records.size(); ++i) {
    added.push_back(isoDate(records[i].date));
    if (!run.json()) run.out() << "Neue Ziehung vom " << drawText(records[i]) << '\n';
  }
  if (run.json()) {
    std::string list = "[";
    // A comma goes before each date after the first; a size above 1 means more than the bracket is
    // already in the list.
    for (const std::string& date : added) list += (list.size() > 1 ? ", " : "") + jsonString(date);
    run.out() << "{\"added\": " << list << "], \"newest\": "
              << (records.empty() ? std::string("null") : jsonString(isoDate(records.back().date)))
              << "}\n";
  } else {
    // Uses the singular only for exactly one; zero reads as plural.
    run.out() << (added.size() == 1 ? std::string("1 neue Ziehung")
                                    : std::to_string(added.size()) + " neue Ziehungen");
    if (!records.empty()) run.out() << "; die neueste ist vom " << formatDrawDate(records.back().date);
    run.out() << '\n';
  }
  // The new draws are printed even when the run failed, and then the exit status is failure.
  if (!failure.text.empty()) {
    run.err() << (failure.noConnection ? "Keine Verbindung zum Ziehungsserver: " : "")
              << failure.text << '\n';
    return kCommandLineFailure;
  }
  return kCommandLineSuccess;
}

int importDrawCsv(const CommandRun& run) {
  const std::string& csv = run.arguments().positional.front();
  const bool replace = run.arguments().has("--replace");
  // Reading, merging and writing all happen inside importDrawCsvFile; its errors reach
  // runCommandLine.
  const ImportReport report = importDrawCsvFile(run.drawFile(), csv, run.clock().today(),
                                                replace ? replaceStoredDraws : keepStoredDraws);
  if (run.json()) {
    // JSON gets only the numbers of the refused lines, not their reasons.
    std::vector<int> refused;
    for (const RefusedLine& line : report.refused) refused.push_back(line.line);
    run.out() << "{\"added\": " << report.added << ", \"present\": " << report.present
              << ", \"conflicts\": " << report.conflicts.size()
              << ", \"refused\": " << jsonArray(refused) << ", \"replaced\": " << report.replaced
              << "}\n";
  } else {
    run.out() << importReportText(report) << '\n';
  }
  // Conflicts only produce a hint here, not a failure; the exit status stays success.
  if (!report.conflicts.empty() && !replace) {
    run.err() << "Die gespeicherten Ziehungen der Konflikte bleiben; --replace übernimmt die der "
                 "CSV-Datei.\n";
  }
  return kCommandLineSuccess;
}

using Command = std::function<int(const CommandRun&)>;

// Handlers by command name. Each spec name needs an entry here, since runCommandLine looks it up
// with at().
const std::map<std::string, Command>& commands() {
  static const std::map<std::string, Command> table = {
      {"chances", showChances},
      {"backtest", showBacktest},
      {"check", checkTips},
      {"update", updateDraws},
      {"import", importDrawCsv},
  };
  return table;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, const CommandLineServices& services) {
  // No words at all: general help on the error stream and failure status.
  if (arguments.empty()) {
    services.err << kGeneralHelp;
    return kCommandLineFailure;
  }
  // Help in first place counts as success and goes to the output stream. The word "help" is
  // accepted only here, not after a command name.
  if (arguments.front() == "--help" || arguments.front() == "-h" || arguments.front() == "help") {
    services.out << kGeneralHelp;
    return kCommandLineSuccess;
  }
  // Declared outside the try so the handlers below can choose between the command's help and the
  // general one.
  const CommandSpec* spec = nullptr;
  try {
    spec = &commandSpec(arguments.front());
    const Arguments parsed = parseArguments(*spec, arguments);
    if (parsed.help) {
      services.out << spec->help;
      return kCommandLineSuccess;
    }
    const CommandRun run(parsed, services);
    // Errors thrown inside the handler are caught below, just like parse errors.
    return commands().at(spec->name)(run);
  } catch (const UsageError& wrong) {
    // A usage error prints the message, a blank line and then the usage text.
    services.err << kProgramName << ": " << wrong.what() << "\n\n"
                 << (spec != nullptr ? spec->help : kGeneralHelp);
  } catch (const AppError& failure) {
    services.err << kProgramName << ": " << failure.what() << '\n';
  } catch (const std::exception& fault) {
    // Any other standard exception, such as from at(), gets one line. Every caught error returns
    // failure.
    services.err << kProgramName << ": Interner Fehler des Programms: " << fault.what() << '\n';
  }
  return kCommandLineFailure;
}

}  // namespace lotto
