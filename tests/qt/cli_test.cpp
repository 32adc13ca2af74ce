// The command line against the window: its check agrees with the window's on every tip,
// its update fills a cut history exactly as the window's start-up update does against the
// project's draw server, and the program kalkuat-cli itself answers with its status and
// one JSON object.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/main_window.h"
#include "draws/draw_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "prizes/ranks.h"
#include "qt/core/qt_http_client.h"
#include "support/draw_server_process.h"
#include "support/fakes.h"
#include "support/fixtures.h"

namespace lotto {
namespace {

QJsonObject jsonObjectOf(const std::string& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    qWarning("not one JSON object: %s", text.c_str());
    return {};
  }
  return document.object();
}

// Tips that hit the history's draws in many ways, and lines that are no tip.
const char* const kTipFile =
    "1,20,22,24,27,40\r\n"   // the first draw, 7 September 1986
    "4,30,31,32,34,33\r\n"   // five right and the Zusatzzahl on 8 September 2010
    "1,3,24,32,36,42\r\n"    // the newest draw
    "3,5,6,22,38,27\r\n"     // five of 19 August 2026 and its Zusatzzahl
    "5,5,6,22,38,40\r\n"     // no tip: 5 twice
    "7,14,21,28,35,42\r\n"
    "1,2,3,4,5\r\n"          // no tip: a number missing
    "3,11,19,25,33,41\r\n"
    "40,41,42,43,44,45\r\n"
    "1,2,3,4,5,6\r\n";

}  // namespace

class CliTest : public QObject {
  Q_OBJECT

 private:
  struct CommandLine {
    testing::FakeClock clock;
    testing::FakeSettingsStore settings;
    QtHttpClient qt;
    std::ostringstream out;
    std::ostringstream err;
    int run(const std::vector<std::string>& arguments, const std::string& programFile) {
      out.str("");
      err.str("");
      return runCommandLine(arguments, {.out = out,
                                        .err = err,
                                        .clock = clock,
                                        .settings = settings,
                                        .http = qt,
                                        .programFile = programFile});
    }
  };

  static std::vector<DrawRecord> historyUpTo(double last) {
    std::vector<DrawRecord> result;
    for (const DrawRecord& record : testing::realHistory()) {
      if (record.date <= last) result.push_back(record);
    }
    return result;
  }

 private slots:
  // For each date the window's check (hit label and its tooltip) and the command line's
  // JSON say the same of every tip.
  void theCheckAgreesWithTheWindowsOnEveryTip() {
    testing::TempDir dir;
    writeDrawFile(dir.file(kDrawFileName), testing::realHistory());
    std::ofstream(dir.file("tips.blt"), std::ios::binary) << kTipFile;
    testing::FakeServices fakes;
    fakes.clock.todayValue = dayNumber(2026, 12, 9);
    MainWindow form(fakes.services(), dir.file("kalkuat"));
    form.files.dataFolder = dir.path();
    form.files.drawFileName = kDrawFileName;
    form.state.completeCheckEnabled = true;
    CommandLine cli;
    cli.clock.todayValue = fakes.clock.todayValue;

    const std::vector<std::optional<double>> dates = {
        dayNumber(1986, 9, 7),   dayNumber(1990, 1, 1),  dayNumber(2010, 9, 5),
        dayNumber(2010, 9, 8),   dayNumber(2010, 9, 6),  dayNumber(2026, 8, 19),
        dayNumber(2026, 8, 20),  std::nullopt};  // the newest draw
    for (const auto& date : dates) {
      const QString name = date ? QString::fromStdString(isoDate(*date)) : QString("neueste");
      // The window: the tips loaded from the file, the date chosen, the check run.
      fakes.ui.files = {ChosenFile{dir.file("tips.blt"), 1}};
      form.loadTips();
      form.drawOnShow.chosenDate.setDate(date ? *date : fakes.clock.todayValue);
      form.checkTipsAgainstChosenDraw();

      std::vector<std::string> arguments = {"check", dir.file("tips.blt"), "--json"};
      if (date) arguments.insert(arguments.end(), {"--date", isoDate(*date)});
      QCOMPARE(cli.run(arguments, dir.file("kalkuat-cli")), kCommandLineSuccess);
      const QJsonObject check = jsonObjectOf(cli.out.str());
      QVERIFY2(!check.isEmpty(), qPrintable(name));
      QCOMPARE(check["date"].toString(),
               QString::fromStdString(isoDate(form.drawOnShow.shownRecord.date)));
      QCOMPARE(check["zusatzzahl"].toInt(), form.drawOnShow.shownRecord.zusatzzahl());
      const QJsonArray tips = check["tips"].toArray();
      QCOMPARE(tips.size(), 10);
      const PrizeRules rules = rulesOfDate(form.drawOnShow.shownRecord.date);
      for (int tip = 1; tip <= 10; ++tip) {
        const QJsonObject line = tips[tip - 1].toObject();
        const TipRow& row = form.tips.row(tip);
        QCOMPARE(line["tip"].toInt(), tip);
        if (line.contains("valid")) {
          // The window shows such a row as no tip and scores it never.
          QVERIFY2(!line["valid"].toBool(), qPrintable(name));
          QVERIFY2(row.hitLabel.toolTip.empty(), qPrintable(name));
          QVERIFY(!line["reason"].toString().isEmpty());
          continue;
        }
        QString caption = QString::number(line["hits"].toInt());
        if (line["zusatzzahl"].toBool()) caption += " + Z";
        QCOMPARE(caption, QString::fromStdString(row.hitLabel.caption));
        const std::optional<int> rank =
            line["rank"].isNull() ? std::nullopt : std::optional<int>(line["rank"].toInt());
        QCOMPARE(QString::fromStdString(std::string(rankLabel(rules, rank))),
                 QString::fromStdString(row.hitLabel.toolTip));
        const QJsonArray numbers = line["numbers"].toArray();
        for (int index = 1; index <= 6; ++index) {
          QCOMPARE(QString::number(numbers[index - 1].toInt()),
                   QString::fromStdString(form.tips.text(tip, index)));
        }
      }
    }
  }

  // A history cut after a Sunday: the command line's update and the window's start-up
  // update leave the same bytes, and the command line names what it added.
  void theUpdateFillsACutHistoryAsTheWindowsStartUpUpdate() {
    testing::DrawServerProcess server(testing::historyCsvPath());
    const std::vector<DrawRecord> cut = historyUpTo(dayNumber(2025, 1, 5));

    testing::TempDir windowDir;
    writeDrawFile(windowDir.file(kDrawFileName), cut);
    testing::FakeServices fakes;
    QtHttpClient windowHttp;
    fakes.httpInUse = &windowHttp;
    fakes.clock.todayValue = dayNumber(2026, 12, 9);
    fakes.settings.values["ServerEdit"] = server.address();
    MainWindow form(fakes.services(), windowDir.file("kalkuat"));
    form.onFirstShow();
    QVERIFY(fakes.ui.errors.empty());

    testing::TempDir cliDir;
    writeDrawFile(cliDir.file(kDrawFileName), cut);
    CommandLine cli;
    cli.clock.todayValue = fakes.clock.todayValue;
    cli.settings.values["ServerEdit"] = server.address();
    QCOMPARE(cli.run({"update", "--json"}, cliDir.file("kalkuat-cli")), kCommandLineSuccess);

    const std::string updated = readWholeFile(windowDir.file(kDrawFileName));
    QVERIFY(updated.size() > cut.size() * 16);
    QVERIFY(readWholeFile(cliDir.file(kDrawFileName)) == updated);
    const std::vector<DrawRecord> stored = readDrawFile(cliDir.file(kDrawFileName));
    const QJsonObject result = jsonObjectOf(cli.out.str());
    const QJsonArray added = result["added"].toArray();
    QCOMPARE(static_cast<std::size_t>(added.size()), stored.size() - cut.size());
    for (std::size_t i = cut.size(); i < stored.size(); ++i) {
      QCOMPARE(added[static_cast<int>(i - cut.size())].toString(),
               QString::fromStdString(isoDate(stored[i].date)));
    }
    QCOMPARE(result["newest"].toString(), QString("2026-08-19"));
  }

  // The program itself: the status, standard output and error as a script sees them.
  void theProgramAnswersWithItsStatusAndOneJsonObject() {
    testing::TempDir dir;
    writeDrawFile(dir.file(kDrawFileName), historyUpTo(dayNumber(2026, 8, 16)));
    std::ofstream(dir.file("tips.blt"), std::ios::binary) << kTipFile;
    testing::DrawServerProcess server(testing::historyCsvPath());
    const auto run = [&dir](const QStringList& arguments, QByteArray* out = nullptr,
                            QByteArray* err = nullptr) {
      QProcess program;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("HOME", QString::fromStdString(dir.path()));
      environment.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.file("config")));
      program.setProcessEnvironment(environment);
      program.start(LOTTO_CLI, arguments);
      if (!program.waitForFinished(30000)) return -1;
      if (out != nullptr) *out = program.readAllStandardOutput();
      if (err != nullptr) *err = program.readAllStandardError();
      return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    };
    QByteArray out;
    QByteArray err;
    QCOMPARE(run({"--help"}, &out), 0);
    QVERIFY(out.startsWith("Aufruf: kalkuat-cli BEFEHL"));
    QCOMPARE(run({"rechnen"}, &out, &err), 2);
    QVERIFY(out.isEmpty());
    QVERIFY(err.contains("Unbekannter Befehl: rechnen"));

    const QString drawFile = QString::fromStdString(dir.file(kDrawFileName));
    const QString tips = QString::fromStdString(dir.file("tips.blt"));
    QCOMPARE(run({"update", "--draws", drawFile, "--server",
                  QString::fromStdString(server.address()), "--json"},
                 &out, &err),
             0);
    const QJsonObject update = jsonObjectOf(out.toStdString());
    QCOMPARE(update["added"].toArray(), (QJsonArray{"2026-08-19"}));
    QCOMPARE(update["newest"].toString(), QString("2026-08-19"));

    QCOMPARE(run({"check", tips, "--draws", drawFile, "--json"}, &out, &err), 0);
    const QJsonObject check = jsonObjectOf(out.toStdString());
    QCOMPARE(check["date"].toString(), QString("2026-08-19"));
    QCOMPARE(check["tips"].toArray()[3].toObject()["rank"].toInt(), 2);  // five + Zusatzzahl

    QCOMPARE(run({"chances", tips, "--json"}, &out, &err), 0);
    QCOMPARE(jsonObjectOf(out.toStdString())["outcomes"].toInteger(), 317657340);
    QVERIFY(err.contains("Tipp 5 wird nicht gezählt: die Zahl 5 steht mehrfach"));

    QCOMPARE(run({"backtest", tips, "--draws", drawFile, "--from", "2026-01-01", "--json"}, &out),
             0);
    QVERIFY(jsonObjectOf(out.toStdString())["since_2010"].toObject().contains("ranks"));

    // A failing update says why, on standard error, with the status 2.
    QCOMPARE(run({"update", "--draws", drawFile, "--server", "http://127.0.0.1:1"}, &out, &err),
             2);
    QVERIFY(err.contains("Keine Verbindung zum Ziehungsserver"));
  }
};

}  // namespace lotto

QTEST_GUILESS_MAIN(lotto::CliTest)
#include "cli_test.moc"
