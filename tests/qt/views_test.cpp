// The views bind: object names, captions, typed values reaching the headless window.

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleHints>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "app/main_window.h"
#include "draws/draw_file.h"
#include "platform/dates.h"
#include "platform/file_io.h"
#include "qt/chart_view.h"
#include "qt/core/qt_http_client.h"
#include "qt/draw_entry_view.h"
#include "qt/main_window_view.h"
#include "qt/number_dialog_view.h"
#include "qt/qt_platform.h"
#include "qt/script_chooser_view.h"
#include "qt/slip_settings_view.h"
#include "qt/step_spin_box.h"
#include "scripted_server.h"
#include "support/fakes.h"
#include "support/fixtures.h"

namespace lotto {

// Qt Test fixture for the widget views. It drives the real widgets with mouse and key events and
// checks both what they show and what reaches the window model behind them.
class ViewsTest : public QObject {
  Q_OBJECT

 private:
  // A main window on the real history in a temporary program folder, shown and started.
  // Its boxes are answered by a script, never by a person.
  struct Shown {
    // Declaration order matters. dir, interaction, fakes, boxes and answer must exist before
    // form's initializer calls services(), and view needs both form and interaction.
    testing::TempDir dir;
    QtUserInteraction interaction;
    testing::FakeServices fakes;
    // Every box the script answered, in order, so tests can check their kind, caption and text.
    std::vector<QtUserInteraction::Box> boxes;
    // Tests set this to false to decline questions and cancel file dialogs.
    bool answer = true;  // to every question
    MainWindow form{services(), dir.file("kalkuat")};
    MainWindowView view{form, interaction};

    // `reachesServer` false: the network reaches no draw server at all.
    explicit Shown(bool reachesServer = true) {
      // The fake HTTP client then has no server, so the start-up update fails as it would offline.
      if (!reachesServer) fakes.http.server = nullptr;
      // The real history, so draw bar texts and statistics match known values.
      writeDrawFile(dir.file(kDrawFileName), testing::realHistory());
      // Fixed date: the automation file name 20261209 and the history's age in the status bar are
      // both derived from it.
      fakes.clock.todayValue = dayNumber(2026, 12, 9);
      // show() runs the window's show sequence, start-up update included. The flag checked below
      // shows that it has finished before the test proceeds.
      view.show();
      QVERIFY(QTest::qWaitForWindowActive(&view));
      QVERIFY(form.state.completeCheckEnabled);  // the show sequence has run
    }
    Services services() {
      // Registers the view of each dialog type. showModal uses this registry to find a dialog's
      // view, and a type without an entry ends in an internal error, as tested below.
      registerDialogViews(interaction);
      // Records every box and answers it with answer. Tests may replace this script later with one
      // of their own.
      interaction.scriptBoxes([this](const QtUserInteraction::Box& box) {
        boxes.push_back(box);
        return answer;
      });
      fakes.uiInUse = &interaction;
      return fakes.services();
    }
    // Returns nullptr when no button has that name. Callers use it as found or check it first.
    QAbstractButton* button(const char* name) { return view.findChild<QAbstractButton*>(name); }
    // Dereferences the lookup, so the label must exist.
    QString text(const char* label) { return view.findChild<QLabel*>(label)->text(); }
    // The view follows the model only on syncFromModel, so the page is set in the model and then
    // synced.
    void showPage(MainPage page) {
      form.frame.activePage = page;
      view.syncFromModel();
    }
  };

  // Object names count from 1: tip 3, number 1 is "tip3Number1".
  static QLineEdit* field(QWidget& view, int tip, int index) {
    return view.findChild<QLineEdit*>(QString("tip%1Number%2").arg(tip).arg(index));
  }

 private slots:
  void mainWindowHasItsControlsUnderTheirNames() {
    Shown shown;
    QWidget& view = shown.view;
    // The window title, compared as it stands.
    QCOMPARE(view.windowTitle(), QString("Brunnholds Lotto-Kalkulant für Österreich V2"));

    // Every lookup is counted, so the total must come to 72, the number of tips times the numbers
    // per tip.
    int fields = 0;
    for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
      for (int index = 1; index <= TipGrid::kNumbers; ++index) {
        QLineEdit* edit = field(view, tip, index);
        QVERIFY2(edit != nullptr, qPrintable(QString("tip%1Number%2").arg(tip).arg(index)));
        ++fields;
      }
      auto* label = view.findChild<QLabel*>(QString("tip%1Label").arg(tip));
      QVERIFY(label != nullptr);
      QCOMPARE(label->text(), QString("%1. Tipp").arg(tip));
      QVERIFY(view.findChild<QLabel*>(QString("tip%1Hits").arg(tip)) != nullptr);
      QVERIFY(view.findChild<QLabel*>(QString("tip%1Quersumme").arg(tip)) != nullptr);
    }
    QCOMPARE(fields, 72);

    auto* tabs = view.findChild<QTabWidget*>("tabs");
    QVERIFY(tabs != nullptr);
    const QStringList captions = {"Lottotipp", "Berechnungs-Optionen", "Diagramm", "Datenbank",
                                  "Internet-Optionen"};
    // Five tabs with these captions, in this order.
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i) QCOMPARE(tabs->tabText(i), captions[i]);

    QCOMPARE(view.findChild<QCheckBox*>("sundayDraws")->text(), QString("Sonntagsziehungen"));
    QCOMPARE(view.findChild<QCheckBox*>("wednesdayDraws")->text(), QString("Mittwochsziehungen"));
    // The menu items keep their captions; the '&' marks the mnemonic.
    QCOMPARE(view.findChild<QAction*>("quitAction")->text().remove('&'), QString("Beenden"));
    QCOMPARE(view.findChild<QAction*>("updateDrawsAction")->text().remove('&'),
             QString("Ziehungen aktualisieren"));
    QCOMPARE(view.findChild<QAction*>("sendToBasketAction")->text().remove('&'),
             QString("Online abgeben"));
    QCOMPARE(view.findChild<QAbstractButton*>("clearTipsButton")->toolTip(),
             QString("Löschen aller Tipps"));
    QCOMPARE(view.findChild<QLabel*>("serverCaption")->text(),
             QString("Server für Ziehungen und Warenkorb:"));
    // The server field's default text before the user changes it.
    QCOMPARE(view.findChild<QLineEdit*>("server")->text(), QString("http://127.0.0.1:8045"));

    // The draw bar shows the newest draw of the real history and, below, its Quersumme.
    QCOMPARE(view.findChild<QLabel*>("drawBarText")->text(),
             QString("Fr 21.08.26    1  3  24  32  36  42 Z:37"));
    QCOMPARE(view.findChild<QLabel*>("drawBarQuersumme")->text(), QString("Quersumme: 138"));
  }

  // Typing "4" gives 4. Typing "6" after it would make 46, outside 1 to 45, so the field is
  // emptied, both on screen and in the model.
  void typedNumbersAreCleanedAndReachTheWindow() {
    Shown shown;
    QLineEdit* edit = field(shown.view, 3, 1);  // tip 3, number 1
    edit->setFocus();
    QTest::keyClicks(edit, "4");
    QCOMPARE(edit->text(), QString("4"));
    QCOMPARE(shown.form.tips.text(3, 1), std::string("4"));
    QTest::keyClicks(edit, "6");
    QCOMPARE(edit->text(), QString(""));
    QCOMPARE(shown.form.tips.text(3, 1), std::string(""));
  }

  // Leaving a row sorts and scores it. 40 7 3 11 19 2 becomes 2 3 7 11 19 40. Against the draw on
  // show (1 3 24 32 36 42) only the 3 is a hit, so the hit label reads 1 and field 2, which now
  // holds the 3, turns green.
  void leavingAFieldChecksTheTips() {
    Shown shown;
    const char* typed[] = {"40", "7", "3", "11", "19", "2"};
    for (int index = 1; index <= 6; ++index) {
      QLineEdit* edit = field(shown.view, 1, index);
      edit->setFocus();
      QTest::keyClicks(edit, typed[index - 1]);
    }
    field(shown.view, 2, 1)->setFocus();  // leave tip 1
    // QTRY_ waits, because the check after leaving a field may run after the focus change has
    // returned.
    QTRY_COMPARE(field(shown.view, 1, 1)->text(), QString("2"));
    QCOMPARE(field(shown.view, 1, 6)->text(), QString("40"));
    QCOMPARE(shown.view.findChild<QLabel*>("tip1Hits")->text(), QString("1"));
    QCOMPARE(field(shown.view, 1, 2)->palette().color(QPalette::Base), QColor(0, 255, 0));
  }

  // Types one number per field in turn, focusing each field first as a user would.
  static void typeTipInto(QWidget& view, int tip, const std::array<const char*, 6>& numbers) {
    for (int index = 1; index <= 6; ++index) {
      QLineEdit* edit = field(view, tip, index);
      edit->setFocus();
      QTest::keyClicks(edit, numbers[static_cast<std::size_t>(index - 1)]);
    }
  }

  // The pair statistic counts its groups against every draw; afterwards the tips are still
  // scored against the draw the window shows.
  void theTipsAreScoredAgainstTheDrawOnShowAfterAStatistic() {
    // All six numbers of the draw on show, so the tip scores 6 once it is left.
    Shown shown;
    typeTipInto(shown.view, 1, {"1", "3", "24", "32", "36", "42"});
    field(shown.view, 2, 1)->setFocus();
    QTRY_COMPARE(shown.text("tip1Hits"), QString("6"));
    shown.showPage(MainPage::Chart);
    // The pair statistic runs over every draw. The later checks show it does not leave another
    // draw in place for scoring.
    QTest::mouseClick(shown.button("chartPairsButton"), Qt::LeftButton);
    shown.showPage(MainPage::Tips);
    // Editing tip 2 and leaving it triggers a fresh check of all tips.
    QTest::keyClicks(field(shown.view, 2, 1), "7");
    field(shown.view, 2, 2)->setFocus();  // leave tip 2
    QTRY_COMPARE(shown.text("tip1Hits"), QString("6"));
    QCOMPARE(shown.text("drawBarText"), QString("Fr 21.08.26    1  3  24  32  36  42 Z:37"));
  }

  // A row with a number twice is shown as no tip, and a save says why it saves nothing.
  void aRowWithARepeatedNumberIsShownAndNotSaved() {
    // 5 three times and 24 twice make the row invalid. The hit label names the first repeated
    // number.
    Shown shown;
    typeTipInto(shown.view, 1, {"5", "5", "5", "24", "24", "1"});
    field(shown.view, 2, 1)->setFocus();
    QTRY_COMPARE(shown.text("tip1Hits"), QString("5 mehrfach"));
    QCOMPARE(field(shown.view, 1, 1)->palette().color(QPalette::Base), QColor(Qt::red));
    // Field 4 is compared with an untouched field, not with a fixed colour, so the check holds
    // under any style's palette.
    QCOMPARE(field(shown.view, 1, 4)->palette().color(QPalette::Base),
             field(shown.view, 2, 1)->palette().color(QPalette::Base));
    // An invalid row plays no sound.
    QVERIFY(shown.fakes.sound.played.empty());
    shown.boxes.clear();
    // The save is refused with one error box that names the row and the number.
    QTest::mouseClick(shown.button("saveTipsButton"), Qt::LeftButton);
    QCOMPARE(shown.boxes.size(), std::size_t{1});
    QCOMPARE(shown.boxes[0].kind, QtUserInteraction::Box::Kind::Error);
    QCOMPARE(shown.boxes[0].text,
             std::string("Der 1. Tipp enthält die Zahl 5 mehrfach; ein Tipp braucht sechs "
                         "verschiedene Zahlen. Es wurde nichts gespeichert."));
    // A typed text the field refuses is named in the status bar.
    QTest::keyClicks(field(shown.view, 3, 1), "x");
    QCOMPARE(shown.text("progressStatus"),
             QString("„x“ ist keine Zahl von 1 bis 45: Tipp 3, Zahl 1 bleibt leer."));
  }

  // "Rückgängig" and Ctrl+Z take the tips back; in a field with typing, Ctrl+Z first takes
  // the typing back.
  void undoTakesTheTipsBackAndTheFieldsTypingFirst() {
    Shown shown;
    typeTipInto(shown.view, 1, {"1", "2", "3", "4", "5", "6"});
    // Typing alone does not make undo available; the clearing below does.
    QVERIFY(!shown.button("undoButton")->isEnabled());
    QTest::mouseClick(shown.button("clearTipsButton"), Qt::LeftButton);
    QCOMPARE(field(shown.view, 1, 1)->text(), QString());
    QVERIFY(shown.button("undoButton")->isEnabled());
    QTest::mouseClick(shown.button("undoButton"), Qt::LeftButton);
    QCOMPARE(field(shown.view, 1, 1)->text(), QString("1"));
    QCOMPARE(field(shown.view, 1, 6)->text(), QString("6"));

    QTest::mouseClick(shown.button("clearTipsButton"), Qt::LeftButton);
    QLineEdit* edit = field(shown.view, 3, 1);
    edit->setFocus();
    QTest::keyClicks(edit, "9");
    QCOMPARE(shown.form.tips.text(3, 1), std::string("9"));
    // Ctrl+Z inside a field that holds its own typing takes that typing back first, in the widget
    // and in the model, while the cleared tips stay cleared.
    QTest::keySequence(edit, QKeySequence::Undo);  // the typing goes
    QCOMPARE(edit->text(), QString());
    QCOMPARE(shown.form.tips.text(3, 1), std::string());
    QCOMPARE(field(shown.view, 1, 1)->text(), QString());
    // Once the field has no typing left, the next Ctrl+Z reaches the window and undoes the
    // clearing.
    QTest::keySequence(edit, QKeySequence::Undo);  // then the clearing
    QCOMPARE(field(shown.view, 1, 1)->text(), QString("1"));
  }

  // Draws a series straight from the model: categories 150, 151 and 152 with counts 2, 0 and 5.
  void chartViewDrawsTheStatisticSeries() {
    StatisticSeries series;
    series.beginStatistic();
    series.addPoint(150, 2);
    series.addPoint(151, 0);
    series.addPoint(152, 5);
    // The automatic range follows the counts, so the value axis runs from 0 to the tallest bar, 5.
    series.setAutomaticValueRange();
    series.meaning = BarMeaning::DrawsWithQuersumme;
    series.caption = "Quersummenverteilung     Ziehungen: 7    Quersumme: 151";
    ChartView chart;
    chart.showSeries(series);

    QBarSet* bars = chart.barSeries()->barSets().value(0);
    QVERIFY(bars != nullptr);
    QCOMPARE(bars->count(), 3);
    QCOMPARE(bars->at(0), 2.0);
    QCOMPARE(bars->at(2), 5.0);
    QCOMPARE(chart.categoryAxis()->categoriesLabels(), QStringList({"150", "151", "152"}));
    // The caption keeps its runs of blanks in the rich-text title; the axes say what the
    // bars stand for and what they count.
    QCOMPARE(
        chart.chart()->title(),
        QString("Quersummenverteilung     Ziehungen: 7    Quersumme: 151").replace(' ', "&nbsp;"));
    QCOMPARE(chart.categoryAxis()->titleText(), QString("Quersumme"));
    QCOMPARE(chart.valueAxis()->titleText(), QString("Anzahl der Ziehungen"));
    QCOMPARE(chart.valueAxis()->min(), 0.0);
    QCOMPARE(chart.valueAxis()->max(), 5.0);

    // A fixed range from the smallest count is drawn from 0, and the generator still reads
    // the range as it was fixed.
    series.beginStatistic();
    for (int k = 1; k <= 45; ++k) series.addPoint(k, 500 + k);
    series.fixValueRange(501, 545);
    chart.showSeries(series);
    QCOMPARE(bars->count(), 45);
    QCOMPARE(chart.valueAxis()->min(), 0.0);
    QVERIFY(chart.valueAxis()->max() >= 545.0);
    QCOMPARE(series.rangeMinimum(), 501.0);
    QCOMPARE(series.rangeMaximum(), 545.0);
  }

  // The value axis as drawn: whole numbers from 0 at the bottom up at one regular step
  // (1, 2, 5, 10, ...), no label twice, a label at every tick, evenly spaced and none
  // touching the next, the top at or above the tallest bar. Returns what is wrong, or an
  // empty text.
  static QString honestValueAxis(const ChartView& chart, const StatisticSeries& series) {
    const QList<ChartView::DrawnLabel> labels = chart.drawnValueLabels();
    QStringList texts;
    for (const ChartView::DrawnLabel& label : labels) texts << label.text;
    const QString drawn = texts.join(", ") + QString(" (axis %1..%2, %3 ticks)")
                                                 .arg(chart.valueAxis()->min())
                                                 .arg(chart.valueAxis()->max())
                                                 .arg(chart.valueAxis()->tickCount());
    // At least two labels are needed to derive a step.
    if (labels.size() < 2) return "fewer than two labels: " + drawn;
    QList<long long> values;
    for (const QString& text : texts) {
      bool whole = false;
      // toLongLong leaves whole false for text such as "2.5" or "1e3".
      values << text.toLongLong(&whole);
      if (!whole) return "not a whole number: " + drawn;
    }
    if (values.front() != 0) return "the bottom is not 0: " + drawn;
    const long long step = values[1] - values[0];
    bool regular = false;
    // The step must be 1, 2 or 5 times a power of ten up to a million. For example 20 (2 x 10)
    // passes, while 25 and 3 fail.
    for (long long decade = 1; decade <= 1000000; decade *= 10) {
      regular = regular || step == decade || step == 2 * decade || step == 5 * decade;
    }
    if (!regular) return "irregular step: " + drawn;
    // Screen y grows downward, so the higher label has the smaller centre y and every gap is
    // positive. Gaps may differ from the first by at most 1.5 pixels.
    const double spacing = labels[0].box.center().y() - labels[1].box.center().y();
    for (int i = 1; i < labels.size(); ++i) {
      if (values[i] - values[i - 1] != step) return "a skipped or repeated label: " + drawn;
      const double gap = labels[i - 1].box.center().y() - labels[i].box.center().y();
      if (std::abs(gap - spacing) > 1.5) return "uneven spacing: " + drawn;
      // Label i sits above label i-1, so its bottom must not reach below the top of the one
      // beneath.
      if (labels[i].box.bottom() > labels[i - 1].box.top()) return "labels touch: " + drawn;
    }
    // Each tick must carry exactly one label.
    if (labels.size() != chart.valueAxis()->tickCount()) {
      return QString("%1 ticks, %2 labels: ")
                 .arg(chart.valueAxis()->tickCount())
                 .arg(labels.size()) +
             drawn;
    }
    // The top label must reach the tallest bar; a top below it would cut the bar.
    double tallest = 0;
    for (const ChartPoint& point : series.bars.points) tallest = std::max(tallest, point.y);
    if (static_cast<double>(values.back()) < tallest) return "the tallest bar is cut: " + drawn;
    return {};
  }

  // Every chart of the window, at the designed size and maximised, and empty charts.
  void everyChartsValueAxisIsHonest() {
    Shown shown;
    // Two tips, so the tip distribution chart has nonzero counts.
    typeTipInto(shown.view, 1, {"1", "2", "3", "4", "5", "6"});
    typeTipInto(shown.view, 2, {"1", "7", "8", "9", "10", "11"});
    shown.showPage(MainPage::Chart);
    auto* chart = shown.view.findChild<ChartView*>("chart");
    const StatisticSeries& series = shown.form.chartTab.chart;
    struct Case {
      const char* button;
      const char* bottomTitle;
      const char* valueTitle;
    };
    const Case cases[] = {
        {"chartFrequencyButton", "Zahl", "Anzahl der Ziehungen"},
        {"chartQuersummeButton", "Quersumme", "Anzahl der Ziehungen"},
        {"chartPairsButton", "Paar ab Zahl", "Anzahl der Ziehungen"},
        {"chartTriplesButton", "Dreier ab Zahl", "Anzahl der Ziehungen"},
        {"chartQuadruplesButton", "Vierer ab Zahl", "Anzahl der Ziehungen"},
        {"chartOverdueButton", "Zahl", "Ziehungen ohne die Zahl"},
        {"tipDistributionButton", "Zahl", "Anzahl in den Tipps"},
    };
    // Every chart, first at the designed window size and then at 1920 x 1080.
    for (const QSize size :
         {QSize(WindowFrame::kDesignedWidth, WindowFrame::kDesignedHeight), QSize(1920, 1080)}) {
      shown.view.resize(size);
      for (const Case& c : cases) {
        // The click runs the statistic in the model; showPage syncs the view so the chart shows
        // it.
        shown.button(c.button)->click();
        shown.showPage(MainPage::Chart);
        // The labels follow once the chart has laid itself out anew.
        QString wrong;
        // QTRY retries until the labels settle. The assignment keeps the last reason for the
        // failure message.
        QTRY_VERIFY2((wrong = honestValueAxis(*chart, series)).isEmpty(),
                     qPrintable(QString("%1 at %2 x %3: %4")
                                    .arg(c.button)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(wrong)));
        QCOMPARE(chart->categoryAxis()->titleText(), QString(c.bottomTitle));
        QCOMPARE(chart->valueAxis()->titleText(), QString(c.valueTitle));
        // The smallest bar stands on 0, whatever range the generator reads.
        QCOMPARE(chart->valueAxis()->min(), 0.0);
      }
    }
    // The fixed range from the smallest count is still there for the generator.
    shown.button("chartFrequencyButton")->click();
    // The smallest count is positive here, and it is exactly the range minimum the generator
    // reads.
    double smallest = series.bars.points.front().y;
    for (const ChartPoint& point : series.bars.points) smallest = std::min(smallest, point.y);
    QVERIFY(smallest > 0);
    QCOMPARE(series.rangeMinimum(), smallest);

    // An empty chart (no draw after the start date) and one of zeros (no tips).
    shown.form.chartTab.statisticsStart.setDate(dayNumber(2026, 12, 1));
    shown.button("chartQuersummeButton")->click();
    QVERIFY(series.bars.points.empty());
    QTRY_COMPARE(honestValueAxis(*chart, series), QString());
    // An empty chart still shows an honest axis of two labels.
    QCOMPARE(chart->drawnValueLabels().size(), 2);  // 0 and 1
    // With the tips cleared, the tip distribution is all zeros, and its axis must still pass.
    shown.button("clearTipsButton")->click();
    shown.button("tipDistributionButton")->click();
    shown.showPage(MainPage::Chart);
    QTRY_COMPARE(honestValueAxis(*chart, series), QString());
  }

  void chartButtonsRunTheirStatistics() {
    Shown shown;
    // A chart button switches to the chart page, the third tab, and runs its statistic.
    shown.view.findChild<QAbstractButton*>("chartPairsButton")->click();  // "2er"
    QCOMPARE(shown.form.frame.activePage, MainPage::Chart);
    auto* tabs = shown.view.findChild<QTabWidget*>("tabs");
    QCOMPARE(tabs->currentIndex(), 2);
    auto* chart = shown.view.findChild<ChartView*>("chart");
    QVERIFY(chart != nullptr);
    // 44 bars for the pair statistic; the title starts with the count of draws it covered.
    QCOMPARE(chart->barSeries()->barSets().value(0)->count(), 44);
    QVERIFY(chart->chart()->title().startsWith("Bei&nbsp;3586&nbsp;Ziehungen&nbsp;wurden"));

    // Every command that works can be reached in the window.
    for (const char* name :
         {"pairsButton",           "triplesButton",         "quadruplesButton",
          "overdueButton",         "tipDistributionButton", "chartFrequencyButton",
          "chartQuersummeButton",  "chartTriplesButton",    "chartQuadruplesButton",
          "chartOverdueButton",    "earlierDrawButton",     "laterDrawButton",
          "checkChosenDateButton", "clearTipsButton",       "removeDrawButton",
          "enterDrawButton",       "updateButton",          "downloadButton",
          "generateButton",        "luckyNumberButton",     "saveTipsButton",
          "loadTipsButton",        "tipSheetButton",        "slipButton",
          "searchHistoryButton",   "basketButton",          "clickScriptButton",
          "tip1EditButton",        "tip12EditButton"}) {
      QVERIFY2(shown.view.findChild<QAbstractButton*>(name)->isEnabled(), name);
    }
    QVERIFY(shown.view.findChild<QAction*>("updateDrawsAction")->isEnabled());
    QVERIFY(shown.view.findChild<QAction*>("sendToBasketAction")->isEnabled());
    // Goes back one draw from the newest; the draw bar follows.
    shown.view.findChild<QAbstractButton*>("earlierDrawButton")->click();
    QCOMPARE(shown.view.findChild<QLabel*>("drawBarText")->text(),
             QString("Mi 19.08.26    3  5  6  22  38  40 Z:27"));
  }

  // The bottom axis as drawn: whole numbers at one regular step (1, 2, 5, 10, ...), none
  // elided, none touching the next, from the first bar's end of the range to the last's.
  // Returns the step.
  static int readableBottomAxis(const ChartView& chart, int firstX, int lastX) {
    const QList<ChartView::DrawnLabel> labels = chart.drawnBottomLabels();
    if (labels.size() < 2) {
      qWarning() << "only" << labels.size() << "labels drawn";
      return 0;
    }
    QList<int> values;
    for (const ChartView::DrawnLabel& label : labels) {
      bool whole = false;
      values << label.text.toInt(&whole);
      // Elided labels end in an ellipsis, U+2026 or three dots, and do not count as readable.
      if (!whole || label.text.contains(QChar(0x2026)) || label.text.contains("...")) {
        qWarning() << "not a readable number:" << label.text;
        return 0;
      }
    }
    const int step = values[1] - values[0];
    // Allowed steps are 1, 2, 5, 10, 20 and 50 bars.
    if (!QList<int>{1, 2, 5, 10, 20, 50}.contains(step)) {
      qWarning() << "irregular step" << values;
      return 0;
    }
    for (int i = 1; i < labels.size(); ++i) {
      // A label reaching past the left edge of the next one overlaps it.
      if (values[i] - values[i - 1] != step || labels[i - 1].box.right() > labels[i].box.left()) {
        qWarning() << "labels" << values[i - 1] << values[i] << "overlap or skip";
        return 0;
      }
    }
    // The first and last labels must lie within one step of the first and last bars. For bars 1 to
    // 45 at step 5, labels starting at 5 pass (5 - 1 = 4 < 5), while labels starting at 10 fail (9
    // >= 5).
    if (values.front() - firstX >= step || lastX - values.back() >= step) {
      qWarning() << "the range" << firstX << lastX << "is not labelled to its ends:" << values;
      return 0;
    }
    return step;
  }

  void theChartsBottomAxisIsReadableAtEverySize() {
    Shown shown;
    shown.showPage(MainPage::Chart);
    auto* chart = shown.view.findChild<ChartView*>("chart");
    // showNormal first, so a maximised window takes the new size. The events and the 20 ms wait
    // give the chart time to lay itself out before its labels are read.
    const auto axisAfter = [&](const char* button, QSize size) {
      shown.view.showNormal();
      shown.view.resize(size);
      shown.button(button)->click();
      QCoreApplication::processEvents();
      QTest::qWait(20);
      const std::vector<ChartPoint>& points = shown.form.chartTab.chart.bars.points;
      return readableBottomAxis(*chart, static_cast<int>(points.front().x),
                                static_cast<int>(points.back().x));
    };
    const QSize designed(WindowFrame::kDesignedWidth, WindowFrame::kDesignedHeight);
    const QSize maximised(1920, 1080);
    // 45 numbers and about 190 Quersummen, each at the designed size and maximised.
    const int numbersSmall = axisAfter("chartFrequencyButton", designed);
    QVERIFY(numbersSmall > 0 && numbersSmall <= 5);
    QCOMPARE(axisAfter("chartFrequencyButton", maximised), 1);
    const int sumsSmall = axisAfter("chartQuersummeButton", designed);
    QVERIFY(sumsSmall > 0);
    QVERIFY(axisAfter("chartQuersummeButton", maximised) > 0);
    // The labels grow with the window's height, as everything on the tab does; at one
    // height a wider window labels more bars.
    const int sumsNarrow = axisAfter("chartQuersummeButton", QSize(1000, 600));
    const int sumsWide = axisAfter("chartQuersummeButton", QSize(1900, 600));
    QVERIFY2(sumsWide > 0 && sumsWide < sumsNarrow,
             qPrintable(QString("every %1th bar, every %2th").arg(sumsNarrow).arg(sumsWide)));
    // The Quersumme chart has more than 150 bars, so thinning its labels is actually exercised.
    QVERIFY(shown.form.chartTab.chart.bars.points.size() > 150);
    // The tip page keeps the window wider than designed; the chart alone at the size the
    // designed window would give it is readable as well.
    for (const char* button : {"chartFrequencyButton", "chartQuersummeButton"}) {
      shown.button(button)->click();
      ChartView small;
      // A ChartView of its own, in its own window, at the size the chart would get inside the
      // designed window.
      small.resize(WindowFrame::kDesignedWidth - 24, WindowFrame::kDesignedHeight - 110);
      small.show();
      QVERIFY(QTest::qWaitForWindowExposed(&small));
      small.showSeries(shown.form.chartTab.chart);
      QCoreApplication::processEvents();
      const std::vector<ChartPoint>& points = shown.form.chartTab.chart.bars.points;
      QVERIFY2(readableBottomAxis(small, static_cast<int>(points.front().x),
                                  static_cast<int>(points.back().x)) > 0,
               button);
    }
    // Back at the designed size, the step must equal the one measured there before.
    shown.button("chartQuersummeButton")->click();
    // The step follows the window when it is made smaller again.
    shown.view.resize(designed);
    QTest::qWait(20);
    QCOMPARE(readableBottomAxis(*chart,
                                static_cast<int>(shown.form.chartTab.chart.bars.points.front().x),
                                static_cast<int>(shown.form.chartTab.chart.bars.points.back().x)),
             sumsSmall);
  }

  // After enlarging, the window takes any size at or above its smallest in one step, and
  // the tab area scales as a whole: fonts, icons, check boxes and spacing alike, while the
  // menu and the status bar keep the desktop's size.
  void theWindowResizesInOneStepAndScalesItsTabAreaAlike() {
    Shown shown;
    auto* label = shown.view.findChild<QLabel*>("tip1Label");
    auto* icon = shown.button("downloadButton");
    auto* box = shown.view.findChild<QCheckBox*>("sundayDraws");
    auto* menu = shown.view.findChild<QMenuBar*>("menuBar");
    auto* status = shown.view.findChild<QLabel*>("drawRequestStatus");
    struct Look {
      double font, icon, indicator, spacing, menuFont, statusFont;
    };
    // Processes events first, so scaling applied by a resize has reached the widgets before their
    // sizes are read.
    const auto look = [&] {
      QCoreApplication::processEvents();
      return Look{QFontInfo(label->font()).pixelSize() * 1.0,
                  icon->iconSize().height() * 1.0,
                  box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box) * 1.0,
                  box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) * 1.0,
                  QFontInfo(menu->font()).pixelSize() * 1.0,
                  QFontInfo(status->font()).pixelSize() * 1.0};
    };
    const QSize smallest = shown.view.minimumSize();
    // The requested size, raised to the window's minimum where that is larger.
    const QSize asked = QSize(676, 500).expandedTo(smallest);
    shown.view.resize(asked);
    QCoreApplication::processEvents();
    // The window must take the size in one resize, without a second adjustment.
    QCOMPARE(shown.view.size(), asked);
    const Look designed = look();

    shown.view.resize(1200, 800);
    QCoreApplication::processEvents();
    QCOMPARE(shown.view.size(), QSize(1200, 800));
    const Look large = look();
    // The font's growth is the reference scale and must exceed 1.3.
    const double scale = large.font / designed.font;
    QVERIFY2(scale > 1.3, qPrintable(QString::number(scale)));
    for (const auto& [name, grown] : {std::pair{"icon", large.icon / designed.icon},
                                      std::pair{"check box", large.indicator / designed.indicator},
                                      std::pair{"spacing", large.spacing / designed.spacing}}) {
      // Icon, check box and spacing must each grow within 20% of the font's factor. With a font
      // factor of 1.5 and an icon factor of 1.6, the ratio is 1.067, which is within the limit.
      QVERIFY2(
          std::abs(grown / scale - 1) < 0.2,
          qPrintable(QString("%1 grew %2 times, the font %3").arg(name).arg(grown).arg(scale)));
    }
    // The menu bar and the status bar keep the desktop's font sizes.
    QCOMPARE(large.menuFont, designed.menuFont);
    QCOMPARE(large.statusFont, designed.statusFont);
    // The menu bar stays at its natural height.
    QCOMPARE(menu->height(), menu->sizeHint().height());

    // Back in one step, and at the size in between too.
    shown.view.resize(asked);
    QCoreApplication::processEvents();
    QCOMPARE(shown.view.size(), asked);
    // Back at the requested size, the font and the icon return exactly to their first sizes.
    QCOMPARE(look().font, designed.font);
    QCOMPARE(look().icon, designed.icon);
    shown.view.resize(1200, 800);
    QCoreApplication::processEvents();
    // An intermediate size is taken directly after a larger one.
    shown.view.resize(900, 600);
    QCoreApplication::processEvents();
    QCOMPARE(shown.view.size(), QSize(900, 600));
    // Below the smallest size the window stops at it.
    shown.view.resize(200, 200);
    QCoreApplication::processEvents();
    // A request below the minimum stops at the minimum.
    QCOMPARE(shown.view.size(), smallest);
  }

  void pointingAtABarSaysWhatItCountsAndTheChartSavesAsPicture() {
    Shown shown;
    shown.showPage(MainPage::Chart);
    auto* chart = shown.view.findChild<ChartView*>("chart");
    shown.button("overdueButton")->click();  // overdue numbers
    // Point 43, counting from 0, is number 44.
    const ChartPoint point = shown.form.chartTab.chart.bars.points[43];
    const QString expected = QString("Zahl 44: seit %1 Ziehungen nicht gezogen").arg(point.y);
    QCOMPARE(chart->toolTipOf(43), expected);
    // The cursor is placed on the chart so the tooltip has a position to show at.
    QCursor::setPos(chart->mapToGlobal(chart->rect().center()));
    // The hovered signal is emitted directly, in place of a real hover.
    emit chart->bars()->hovered(true, 43);
    QTRY_COMPARE(QToolTip::text(), expected);
    emit chart->bars()->hovered(false, 43);
    QTRY_VERIFY(QToolTip::text().isEmpty());

    // "Diagramm speichern ..." proposes a name from the caption and writes a PNG.
    auto* save = chart->findChild<QAction*>("SaveChart");
    QVERIFY(save != nullptr);
    QCOMPARE(save->text(), QString("Diagramm speichern …"));
    // A target with a blank and an umlaut, to show such names are written.
    const std::string target = shown.dir.file("Bilder überfällig.png");
    std::vector<QtUserInteraction::Box> asked;
    shown.interaction.scriptBoxes([&](const QtUserInteraction::Box& box) {
      asked.push_back(box);
      // Only the save dialog gets the path; any other box is answered yes.
      return QtUserInteraction::Answer(box.kind == QtUserInteraction::Box::Kind::SaveFile
                                           ? QtUserInteraction::Answer(true, target)
                                           : QtUserInteraction::Answer(true));
    });
    save->trigger();
    QCOMPARE(asked.size(), std::size_t{1});
    QCOMPARE(asked[0].kind, QtUserInteraction::Box::Kind::SaveFile);
    // The proposed name comes from the chart's caption.
    QCOMPARE(asked[0].preset, std::string("Welche Zahl ist überfällig.png"));
    QImage picture;
    QVERIFY(picture.load(QString::fromStdString(target), "PNG"));
    // The saved picture is the chart at device pixels, its size times the device pixel ratio.
    QCOMPARE(picture.size(), chart->size() * chart->devicePixelRatio());

    // A folder that cannot be written: an error, no file, and the window goes on.
    asked.clear();
    // The folder "fehlt" does not exist, so the write cannot succeed.
    const std::string blocked = shown.dir.file("fehlt/Diagramm.png");
    shown.interaction.scriptBoxes([&](const QtUserInteraction::Box& box) {
      asked.push_back(box);
      return QtUserInteraction::Answer(true, blocked);
    });
    save->trigger();
    // The save dialog, then one error box naming the file; no file is left behind.
    QCOMPARE(asked.size(), std::size_t{2});
    QCOMPARE(asked[1].kind, QtUserInteraction::Box::Kind::Error);
    QCOMPARE(asked[1].text, "E/A-Fehler 3: Ordner nicht gefunden\nDatei: " + blocked);
    QVERIFY(!std::filesystem::exists(blocked));
    shown.button("chartFrequencyButton")->click();
    // The chart keeps working after the error: bar 16 is number 17.
    QCOMPARE(chart->toolTipOf(16).left(8), QString("Zahl 17:"));
  }

  void theStatusBarShowsTheProgressOfALongRunOnly() {
    Shown shown;
    auto* bar = shown.view.findChild<QProgressBar*>("progressBar");
    QVERIFY(bar != nullptr);
    QVERIFY(bar->isHidden());
    // An accessible name, since the bar carries no text of its own.
    QCOMPARE(bar->accessibleName(), QString("Fortschritt"));
    // A budget past the range of an int still shows its share.
    shown.form.statusBar.progress = {
        .visible = true, .position = 3'000'000'000, .maximum = 4'000'000'000};
    shown.view.syncFromModel();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value() * 4, bar->maximum() * 3);

    // After a generator run it is gone again.
    shown.button("generateButton")->click();  // "Tipps berechnen"
    QVERIFY(!shown.form.tips.text(1, 1).empty());
    QVERIFY(bar->isHidden());
  }

  void optionsTabBindsItsControls() {
    Shown shown;
    QWidget& view = shown.view;
    auto* box = view.findChild<QCheckBox*>("limitOverlap");
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), QString("maximal"));
    // The visible text is only "maximal", because the sentence continues around the spinner. The
    // accessible name gives it whole.
    QCOMPARE(box->accessibleName(), QString("maximal … Übereinstimmungen mit anderen Tipps"));
    QVERIFY(box->isChecked());
    QCOMPARE(view.findChild<QCheckBox*>("preferSeldomNumbers")->text(),
             QString("Zahlen, die besonders selten gezogen wurden, bevorzugen"));
    box->click();
    QVERIFY(!shown.form.options.limitOverlap.checked);
    // The text after the spinner toggles the box as well.
    QTest::mouseClick(view.findChild<QLabel*>("limitOverlapRest"), Qt::LeftButton);
    QVERIFY(shown.form.options.limitOverlap.checked);

    // "von" never above "bis" and "bis" never below "von", in the spinners themselves.
    auto* quersumme = view.findChild<QSpinBox*>("quersummeFrom");
    auto* quersummeTo = view.findChild<QSpinBox*>("quersummeTo");
    QCOMPARE(quersumme->minimum(), 21);
    QCOMPARE(quersumme->maximum(), 180);
    QCOMPARE(quersummeTo->minimum(), 100);
    QCOMPARE(quersummeTo->maximum(), 279);
    quersumme->setValue(120);
    QCOMPARE(shown.form.options.quersummeFrom.value(), 120);
    // Raising "von" to 120 raises the lower bound of "bis" to 120.
    QCOMPARE(quersummeTo->minimum(), 120);
    quersumme->setValue(200);
    // 200 is above the upper bound of "von", 180, so the widget and the model get 180.
    QCOMPARE(quersumme->value(), 180);
    QCOMPARE(shown.form.options.quersummeFrom.value(), 180);
    quersummeTo->setValue(150);
    // 150 is below the lower bound of "bis", now 180, so the widget and the model get 180.
    QCOMPARE(shown.form.options.quersummeTo.value(), 180);
    quersummeTo->setValue(250);
    // With "bis" at 250, "von" may rise to 250, so 200 is accepted.
    QCOMPARE(quersumme->maximum(), 250);
    quersumme->setValue(200);
    QCOMPARE(shown.form.options.quersummeFrom.value(), 200);
    // A model change beyond the old bound reaches the widgets (settings, a command).
    shown.form.options.quersummeFrom.setValue(30);
    shown.form.options.quersummeTo.setValue(40);
    shown.view.syncFromModel();
    QCOMPARE(quersumme->value(), 30);
    QCOMPARE(quersummeTo->value(), 40);
    QCOMPARE(quersumme->maximum(), 40);

    // A typed budget counts from the next step of a spinner.
    auto* budget = view.findChild<StepSpinBox*>("runBudgetThousands");
    budget->setValue(250);
    QCOMPARE(shown.form.state.runBudget, 100000);
    view.findChild<StepSpinBox*>("tipCount")->stepBy(-1);
    QCOMPARE(shown.form.options.tipCount.value(), 11);
    QCOMPARE(shown.form.state.runBudget, 250000);
    budget->stepBy(1);
    QCOMPARE(shown.form.state.runBudget, 251000);
  }

  void entryDialogShowsItsPresetsAndHandsBackTheDraw() {
    DrawEntryDialog form;
    // The preset's last value goes into the spare field, which stays hidden together with its
    // caption.
    form.presetFrom(testing::makeDraw(2025, 1, 5, {3, 11, 19, 24, 37, 42}, 8, 4));
    QtUserInteraction interaction;
    DrawEntryView view(form, interaction);
    QCOMPARE(view.windowTitle(), QString("Zahlen der Ziehung eingeben"));
    QCOMPARE(view.findChild<QSpinBox*>("number2")->value(), 11);
    QCOMPARE(view.findChild<QSpinBox*>("zusatzzahl")->value(), 8);
    QVERIFY(view.findChild<QSpinBox*>("spare")->isHidden());
    QVERIFY(view.findChild<QLabel*>("spareCaption")->isHidden());
    QCOMPARE(view.findChild<QDateEdit*>("date")->date(), QDate(2025, 1, 5));

    // 3 is replaced by 44, so the entered draw is sorted as 11 19 24 37 42 44, with the date moved
    // to the 8th.
    view.findChild<QSpinBox*>("number1")->setValue(44);
    view.findChild<QDateEdit*>("date")->setDate(QDate(2025, 1, 8));
    // run() blocks in its modal loop, so the OK click is queued to run from inside that loop.
    QTimer::singleShot(0, &view, [&view] { view.findChild<QPushButton*>("okButton")->click(); });
    QCOMPARE(view.run(), ModalResult::Ok);
    QCOMPARE(form.enteredDraw(), testing::makeDraw(2025, 1, 8, {11, 19, 24, 37, 42, 44}, 8, 4));
  }

  // The dialog refuses an impossible draw, says why and stays open with what was typed.
  void entryDialogKeepsAnImpossibleDrawForMending() {
    DrawEntryDialog form;
    form.presetFrom(testing::makeDraw(2025, 1, 5, {3, 11, 19, 24, 37, 42}, 8, 4));
    // latestDate gives the dialog's date check its upper bound.
    form.latestDate = dayNumber(2026, 12, 9);
    QtUserInteraction interaction;
    std::vector<QtUserInteraction::Box> boxes;
    interaction.scriptBoxes([&boxes](const QtUserInteraction::Box& box) {
      boxes.push_back(box);
      return QtUserInteraction::Answer(true);
    });
    DrawEntryView view(form, interaction);
    // 11 now appears twice, so the first OK must be refused.
    view.findChild<QSpinBox*>("number1")->setValue(11);  // 11 twice
    bool stillOpen = false;
    // Clicks OK on the impossible draw, notes whether the dialog is still open, mends the number
    // and clicks OK again. All of this runs from inside the modal loop.
    QTimer::singleShot(0, &view, [&] {
      view.findChild<QPushButton*>("okButton")->click();
      stillOpen = view.isVisible();
      view.findChild<QSpinBox*>("number1")->setValue(1);
      view.findChild<QPushButton*>("okButton")->click();
    });
    QCOMPARE(view.run(), ModalResult::Ok);
    QVERIFY(stillOpen);
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].kind, QtUserInteraction::Box::Kind::Error);
    QCOMPARE(boxes[0].text,
             std::string("Die Ziehung kann nicht gespeichert werden: die Zahl 11 steht zweimal "
                         "darin."));
    // The mended draw, with the preset's date kept.
    QCOMPARE(form.enteredDraw(), testing::makeDraw(2025, 1, 5, {1, 11, 19, 24, 37, 42}, 8, 4));
  }

  void aSecondCommandDoesNotStartWhileOneRuns() {
    Shown shown;
    shown.showPage(MainPage::Draws);
    // The stop button is shown as during a download, so it is clickable while the command runs.
    shown.form.buttons.stopButton.visible = true;  // the stop button, as during a download
    shown.view.syncFromModel();
    int stops = 0;
    connect(shown.button("stopButton"), &QAbstractButton::clicked, [&stops] { ++stops; });
    QLineEdit* edit = field(shown.view, 1, 1);
    // Model state taken before the command, so the checks afterwards can show that nothing else
    // ran.
    const std::int32_t position = shown.form.drawOnShow.shownPosition;
    const std::string caption = shown.form.chartTab.chart.caption;

    bool ran = false;
    bool secondRan = false;
    // While a command runs, the view reports it and shows the busy cursor.
    shown.view.runCommand([&] {
      ran = true;
      QVERIFY(shown.view.commandRunning());
      QVERIFY(QApplication::overrideCursor() != nullptr);
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
      // The command waits in the event loop, as a download does, and the user acts.
      QEventLoop waiting;
      QTimer::singleShot(0, &waiting, [&] {
        QTest::mouseClick(shown.button("pairsButton"), Qt::LeftButton);  // "Paare suchen"
        QTest::mouseClick(shown.button("stopButton"), Qt::LeftButton);
        shown.view.findChild<QTabWidget*>("tabs")->setCurrentIndex(0);
        QTest::mouseClick(shown.button("earlierDrawButton"), Qt::LeftButton);
        QTest::keyClicks(edit, "7");
        waiting.quit();
      });
      waiting.exec();
      // A second command started while the first one runs must not run.
      shown.view.runCommand([&] { secondRan = true; });
    });
    QVERIFY(ran);
    QVERIFY(!secondRan);
    // Only the stop click got through. The statistic, the draw on show and the typed number are
    // all unchanged.
    QCOMPARE(stops, 1);  // the stop button alone took its click
    QCOMPARE(shown.form.chartTab.chart.caption, caption);
    QCOMPARE(shown.form.drawOnShow.shownPosition, position);
    QCOMPARE(edit->text(), QString());
    QVERIFY(!shown.view.commandRunning());
    // The busy cursor is removed once the command ends.
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // Once the command has ended, the same click runs its command.
    QTest::mouseClick(shown.button("earlierDrawButton"), Qt::LeftButton);
    // After the command, the same click moves one draw back.
    QCOMPARE(shown.form.drawOnShow.shownPosition, position - 1);
  }

  void theUpdateRunsFromItsButtonsAndTheMenuAgainstTheServerSet() {
    Shown shown;
    // The start-up update made exactly one request.
    QCOMPARE(shown.fakes.http.requests.size(), std::size_t{1});  // at start
    shown.showPage(MainPage::Internet);
    QLineEdit* server = shown.view.findChild<QLineEdit*>("server");
    server->clear();
    QTest::keyClicks(server, "http://lotto.example:9000");
    // The typed server reaches the model with each key.
    QCOMPARE(shown.form.internetOptions.server.text, std::string("http://lotto.example:9000"));

    shown.showPage(MainPage::Draws);
    QTest::mouseClick(shown.button("updateButton"), Qt::LeftButton);
    shown.showPage(MainPage::Tips);
    QTest::mouseClick(shown.button("downloadButton"), Qt::LeftButton);
    shown.view.findChild<QAction*>("updateDrawsAction")->trigger();
    const auto& requests = shown.fakes.http.requests;
    // One request each from the Draws page button, the Tips page button and the menu item, after
    // the one at start.
    QCOMPARE(requests.size(), std::size_t{4});
    for (std::size_t i = 1; i < 4; ++i) {
      // Each request goes to the typed server and carries the same date and program parameters.
      QCOMPARE(requests[i].url,
               std::string("http://lotto.example:9000/zahlen/lotto_neu.asp?Datum=20260823"
                           "&Programm=KalkuAT"));
    }
    // Each run ended with the buttons back and the stop button hidden.
    QVERIFY(shown.button("updateButton")->isEnabled());
    QVERIFY(shown.button("stopButton")->isHidden());
    QVERIFY(shown.boxes.empty());
  }

  void theStopButtonActsWhileARequestWaits() {
    // The server takes its time with every reply.
    testing::ScriptedServer server([](int, const QByteArray&) {
      // Every reply arrives 300 ms late, so a click at 150 ms falls while the first request waits.
      testing::ScriptedServer::Answer answer = testing::ScriptedServer::draw("x,1,2,3,4,5,6,7,");
      answer.delayMs = 300;
      return answer;
    });
    testing::TempDir dir;
    std::vector<DrawRecord> history = testing::realHistory();
    // The history ends at 5 January 2025, so the update has draws to fetch.
    std::erase_if(history, [](const DrawRecord& r) { return r.date > dayNumber(2025, 1, 5); });
    writeDrawFile(dir.file(kDrawFileName), history);
    QtUserInteraction interaction;
    std::vector<QtUserInteraction::Box> boxes;
    interaction.scriptBoxes([&boxes](const QtUserInteraction::Box& box) {
      boxes.push_back(box);
      return true;
    });
    // A real HTTP client against a local scripted server, instead of the fake.
    QtHttpClient http;
    testing::FakeServices fakes;
    fakes.uiInUse = &interaction;
    fakes.httpInUse = &http;
    fakes.clock.todayValue = dayNumber(2026, 12, 9);
    // The server address is given through the settings under "ServerEdit".
    fakes.settings.values["ServerEdit"] = server.address();
    MainWindow form(fakes.services(), dir.file("kalkuat"));
    form.frame.activePage = MainPage::Draws;
    MainWindowView view(form, interaction);

    bool stopShown = false;
    QString status;
    // At 150 ms, notes the stop button, the disabled update button and the status text, then
    // clicks stop.
    QTimer::singleShot(150, &view, [&] {
      auto* stop = view.findChild<QAbstractButton*>("stopButton");
      stopShown =
          !stop->isHidden() && !view.findChild<QAbstractButton*>("updateButton")->isEnabled();
      status = view.findChild<QLabel*>("drawRequestStatus")->text();
      QTest::mouseClick(stop, Qt::LeftButton);
    });
    // The checks after show() rely on it returning only after the start-up update has ended.
    view.show();  // the start-up update runs here

    QVERIFY(stopShown);
    QCOMPARE(status, QString("Wird geladen …"));
    // The draw already asked for is stored; then the update stops before asking for another.
    QCOMPARE(readDrawFile(dir.file(kDrawFileName)).size(), history.size() + 1);
    QCOMPARE(server.heads.size(), 1);  // stopped before the second request
    QVERIFY(view.findChild<QAbstractButton*>("stopButton")->isHidden());
    QVERIFY(view.findChild<QAbstractButton*>("updateButton")->isEnabled());
    QVERIFY(!view.commandRunning());
    QVERIFY(boxes.empty());
  }

  void tipsAreSavedLoadedAndSearchedFromTheWindow() {
    Shown shown;
    const char* typed[] = {"3", "17", "22", "30", "41", "45"};
    // Set in the model directly, with no typing.
    for (int index = 1; index <= 6; ++index) shown.form.setTipField(1, index, typed[index - 1]);
    const std::string path = shown.dir.file("meine.blt");
    shown.interaction.scriptBoxes([&](const QtUserInteraction::Box& box) {
      shown.boxes.push_back(box);
      // File dialogs get the path, the input box gets "3" as the number of hits, and every other
      // box is answered no.
      if (box.kind == QtUserInteraction::Box::Kind::SaveFile ||
          box.kind == QtUserInteraction::Box::Kind::OpenFile) {
        return QtUserInteraction::Answer(true, path);
      }
      if (box.kind == QtUserInteraction::Box::Kind::Input)
        return QtUserInteraction::Answer(true, "3");
      return QtUserInteraction::Answer(false);  // "Weiter suchen?": no
    });
    QTest::mouseClick(shown.button("saveTipsButton"), Qt::LeftButton);
    // The save dialog's text is its filter list, in the form caption|pattern pairs.
    QCOMPARE(shown.boxes.back().text, std::string("Tippdatei|*.blt|Win2Day-Datei|*.pcs"));
    // The status bar shortens the path to "…/" and the file name.
    QCOMPARE(shown.text("progressStatus"), QString("1 Tipp gespeichert: …/meine.blt"));
    // Empties the unmarked tips in the model and syncs, so the load below has something to
    // restore.
    shown.form.clearUnmarkedTips();
    shown.view.syncFromModel();
    QCOMPARE(field(shown.view, 1, 1)->text(), QString());
    QTest::mouseClick(shown.button("loadTipsButton"), Qt::LeftButton);
    QCOMPARE(field(shown.view, 1, 1)->text(), QString("3"));
    QCOMPARE(field(shown.view, 1, 6)->text(), QString("45"));
    QCOMPARE(shown.text("progressStatus"), QString("1 Tipp geladen: …/meine.blt"));

    // The search stops at the first draw with at least three hits and asks whether to go on.
    QTest::mouseClick(shown.button("searchHistoryButton"), Qt::LeftButton);  // stops at three hits
    QCOMPARE(shown.boxes.back().kind, QtUserInteraction::Box::Kind::Question);
    QCOMPARE(shown.boxes.back().caption, std::string("Tipps in DB suchen"));
    QVERIFY(QString::fromStdString(shown.boxes.back().text).endsWith("\n\nWeiter suchen?"));
    // The stop names the tip and its hits: "Ein Treffer am: 26.10.1986 – Tipp 1: 3 Richtige".
    const QString stop = QString::fromStdString(shown.boxes.back().text);
    // The hit count may lie anywhere from 3 to 6, since any of these stops the search.
    QVERIFY2(
        QRegularExpression("^Ein Treffer am: \\d\\d\\.\\d\\d\\.\\d{4} – Tipp 1: [3-6] Richtige")
            .match(stop)
            .hasMatch(),
        qPrintable(stop));
  }

  // A server's notice or a file's line that looks like HTML is shown as it stands: no bold,
  // no picture loaded, no link to click; a long text is cut, the whole in the details.
  void outsideTextIsShownAsPlainText() {
    // Text with markup, an image and a link. Every box kind must show it literally.
    const QString hostile =
        "<b>Mitteilung</b> <img src=\"file:///etc/hosts\"> <a href=\"file:///etc/passwd\">Hier "
        "klicken</a>";
    for (const auto kind :
         {QtUserInteraction::Box::Kind::Message, QtUserInteraction::Box::Kind::Error,
          QtUserInteraction::Box::Kind::Question}) {
      const auto box = messageBoxFor(kind, "Titel", hostile, nullptr);
      QCOMPARE(box->textFormat(), Qt::PlainText);
      QCOMPARE(box->text(), hostile);
      // "qt_msgbox_label" is the name Qt gives the label inside QMessageBox.
      auto* label = box->findChild<QLabel*>("qt_msgbox_label");
      QVERIFY(label != nullptr);
      QCOMPARE(label->textFormat(), Qt::PlainText);
      // No link opens and none can be clicked.
      QVERIFY(!label->openExternalLinks());
      QVERIFY(!(label->textInteractionFlags() & Qt::LinksAccessibleByMouse));
    }
    QString lines;
    for (int line = 1; line <= 100; ++line) lines += QString("Zeile %1 des Textes\n").arg(line);
    const auto longBox =
        messageBoxFor(QtUserInteraction::Box::Kind::Message, "Titel", lines, nullptr);
    // Long text is cut to about kLongestBoxText characters, allowing 60 for the cut's marker. The
    // full text goes in the details.
    QVERIFY(longBox->text().size() <= kLongestBoxText + 60);
    QVERIFY(longBox->text().startsWith("Zeile 1 des Textes\n"));
    QCOMPARE(longBox->detailedText(), lines);

    // A weight list's line that looks like HTML is the tooltip's text as it stands.
    testing::FakeServices fakes;
    RandomGenerator random;
    std::string folder = "/tmp/";
    NumberDialog form(random, fakes.ui, fakes.clock, folder);
    QtUserInteraction interaction;
    NumberDialogView view(form, interaction);
    // A weight text with markup. The tooltip wraps it in <qt> as escaped text, so it shows as
    // typed.
    form.setWeight(3, "<b>fett</b>");
    form.pointAtBox(3);
    view.syncFromModel();
    QCOMPARE(view.findChild<QCheckBox*>("number3")->toolTip(),
             QString("<qt>&lt;b&gt;fett&lt;/b&gt;</qt>"));
    auto* status = view.findChild<QLabel*>("statusText");
    // The status line is plain text and shows the markup unchanged.
    QCOMPARE(status->textFormat(), Qt::PlainText);
    QVERIFY(status->text().contains("<b>fett</b>"));
  }

  // The hit label of a scored tip names its prize by the rules of the draw's date.
  void theHitLabelNamesTheRankByTheRulesOfTheDrawsDate() {
    Shown shown;
    const std::vector<DrawRecord> history = testing::realHistory();
    // Builds a tip with the draw's numbers 1 to 4, its number 7, and the first number from 1 to 45
    // among none of the seven, which scores four plus the Zusatzzahl.
    const auto fourWithZusatzzahl = [](const DrawRecord& draw) {
      std::array<std::string, 6> tip;
      for (int i = 1; i <= 4; ++i)
        tip[static_cast<std::size_t>(i - 1)] = std::to_string(draw.number(i));
      tip[4] = std::to_string(draw.number(7));
      for (int n = 1; n <= 45; ++n) {  // one number the draw does not hold
        bool drawn = false;
        for (int i = 1; i <= 7; ++i) drawn = drawn || draw.number(i) == n;
        if (!drawn) {
          tip[5] = std::to_string(n);
          break;
        }
      }
      return tip;
    };
    for (const auto& [record, rank] :
         {std::pair{history[1000], "Rang 4 – Vierer"},
          std::pair{history.back(), "Rang 4 – Vierer mit Zusatzzahl"}}) {
      // Pins the two draws to either side of 8 September 2010. The earlier one is expected to give
      // "Vierer" and the later one "Vierer mit Zusatzzahl".
      QVERIFY((record.date < dayNumber(2010, 9, 8)) == (std::string(rank) == "Rang 4 – Vierer"));
      const auto tip = fourWithZusatzzahl(record);
      for (int index = 1; index <= 6; ++index) {
        shown.form.setTipField(1, index, tip[static_cast<std::size_t>(index - 1)]);
      }
      // The chosen date is set in the model; the button then scores the tips against that draw.
      shown.form.drawOnShow.chosenDate.setDate(record.date);
      shown.showPage(MainPage::Draws);
      QTest::mouseClick(shown.button("checkChosenDateButton"), Qt::LeftButton);
      auto* hits = shown.view.findChild<QLabel*>("tip1Hits");
      QCOMPARE(hits->text(), QString("4 + Z"));
      // The label text is the same for both draws; only its tooltip names the rank, by the date's
      // rules.
      QCOMPARE(hits->toolTip(), QString(rank));
    }
  }

  // The menus hold every command of the window's buttons, and the usual keys work.
  void theMenusHoldEveryCommandAndTheKeysWork() {
    Shown shown;
    QMenuBar* bar = shown.view.menuBar();
    QStringList titles;
    for (QAction* menu : bar->actions()) titles << menu->text();
    // The menu titles carry their '&' mnemonics.
    QCOMPARE(titles, (QStringList{"&Datei", "&Ziehungen", "&Tipps", "&Online", "&Hilfe"}));
    // Every command button of the window has a menu item that runs the same command: found
    // here by its caption's words, so a missing one fails.
    const std::vector<std::pair<const char*, const char*>> buttonsAndItems = {
        {"loadTipsButton", "loadTipsAction"},
        {"saveTipsButton", "saveTipsAction"},
        {"tipSheetButton", "tipSheetAction"},
        {"slipButton", "slipAction"},
        {"downloadButton", "updateDrawsAction"},
        {"updateButton", "updateDrawsAction"},
        {"earlierDrawButton", "earlierDrawAction"},
        {"laterDrawButton", "laterDrawAction"},
        {"checkChosenDateButton", "checkChosenDateAction"},
        {"enterDrawButton", "enterDrawAction"},
        {"removeDrawButton", "removeDrawAction"},
        {"chartFrequencyButton", "chartFrequencyAction"},
        {"chartQuersummeButton", "chartQuersummeAction"},
        {"chartPairsButton", "chartPairsAction"},
        {"pairsButton", "chartPairsAction"},
        {"chartTriplesButton", "chartTriplesAction"},
        {"triplesButton", "chartTriplesAction"},
        {"chartQuadruplesButton", "chartQuadruplesAction"},
        {"quadruplesButton", "chartQuadruplesAction"},
        {"chartOverdueButton", "chartOverdueAction"},
        {"overdueButton", "chartOverdueAction"},
        {"generateButton", "generateAction"},
        {"luckyNumberButton", "luckyNumberAction"},
        {"undoButton", "undoAction"},
        {"clearTipsButton", "clearTipsAction"},
        {"searchHistoryButton", "searchHistoryAction"},
        {"tipDistributionButton", "tipDistributionAction"},
        {"basketButton", "sendToBasketAction"},
        {"clickScriptButton", "clickScriptAction"},
    };
    QStringList inMenus;
    // findChildren searches recursively, so it collects the actions of every menu under the bar.
    for (QAction* action : bar->findChildren<QAction*>()) inMenus << action->objectName();
    for (const auto& [button, item] : buttonsAndItems) {
      QVERIFY2(shown.button(button) != nullptr, button);
      QVERIFY2(inMenus.contains(item), item);
    }
    // Every command button of the window is in that list (the tip rows' "…" and the stop
    // button act on their row or on the running update only).
    for (auto* button : shown.view.findChildren<QAbstractButton*>()) {
      const QString name = button->objectName();
      // Qt's own buttons (the tab bar's arrows) have names of their own.
      if (!name.endsWith("Button") || !name.front().isLower() || name.contains("EditButton") ||
          name == "stopButton") {
        continue;
      }
      const bool listed = std::any_of(buttonsAndItems.begin(), buttonsAndItems.end(),
                                      [&](const auto& pair) { return name == pair.first; });
      QVERIFY2(listed, qPrintable(name + " has no menu item"));
    }
    // A menu item follows its button's state.
    shown.form.buttons.undoButton.enabled = false;
    shown.view.syncFromModel();
    QVERIFY(!shown.view.findChild<QAction*>("undoAction")->isEnabled());

    // The keys: Ctrl+S saves, Ctrl+O loads, Ctrl+P prints the sheet, Ctrl+Z undoes, F1 helps.
    shown.view.activateWindow();
    const auto kinds = [&shown] {
      std::vector<QtUserInteraction::Box::Kind> seen;
      for (const auto& box : shown.boxes) seen.push_back(box.kind);
      return seen;
    };
    // Declines every box, so Ctrl+S and Ctrl+O each produce only their file dialog.
    shown.answer = false;  // every file dialog cancelled
    QTest::keyClick(&shown.view, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&shown.view, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(kinds(),
             (std::vector<QtUserInteraction::Box::Kind>{QtUserInteraction::Box::Kind::SaveFile,
                                                        QtUserInteraction::Box::Kind::OpenFile}));
    const char* typed[] = {"3", "17", "22", "30", "41", "45"};
    for (int index = 1; index <= 6; ++index) shown.form.setTipField(1, index, typed[index - 1]);
    shown.view.syncFromModel();
    // The tip sheet is written and opened through the shell as Tipp.txt.
    QTest::keyClick(&shown.view, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(shown.fakes.shell.opened.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(shown.fakes.shell.opened[0]).endsWith("Tipp.txt"));
    QTest::mouseClick(shown.button("clearTipsButton"), Qt::LeftButton);
    QCOMPARE(field(shown.view, 1, 1)->text(), QString());
    // Focus on the window and not on a field, so Ctrl+Z undoes the clearing and not a field's
    // typing.
    shown.view.setFocus();
    QTest::keyClick(&shown.view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field(shown.view, 1, 1)->text(), QString("3"));
    QTest::keyClick(&shown.view, Qt::Key_F1);
    QCOMPARE(shown.fakes.shell.opened.size(), std::size_t{2});
    QVERIFY(QString::fromStdString(shown.fakes.shell.opened[1]).endsWith("Hilfe.html"));

    // "Über" names the program's version, its licence and the draw data's notice.
    std::ofstream(shown.dir.file("LICENSE-lotto-6aus45-at.txt")) << "Die Daten stehen unter ...";
    QString title;
    QString text;
    // Queued to run inside the About box's modal loop: it reads the box, then rejects it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      text = box->text();
      box->reject();
    });
    shown.view.findChild<QAction*>("aboutAction")->trigger();
    QVERIFY(title.startsWith("Über "));
    // KALKUAT_VERSION is pasted into the literal by string concatenation.
    QVERIFY2(text.contains("Version " KALKUAT_VERSION), qPrintable(text));
    QVERIFY(text.contains("GNU General Public License"));
    QVERIFY(text.contains("Die Daten stehen unter ..."));
  }

  // "Ziehungen importieren …" stands in the "Ziehungen" menu and runs the import through the
  // window: the file dialog, one question about the conflicts, the newest draw on show and
  // the report.
  void theDrawsMenuImportsACsvFile() {
    Shown shown;
    auto* action = shown.view.findChild<QAction*>("importDrawsAction");
    QVERIFY(action != nullptr);
    QCOMPARE(action->text().remove('&'), QString("Ziehungen importieren …"));
    QVERIFY(shown.view.findChild<QMenu*>("ZiehungenMenu")->actions().contains(action));
    QVERIFY(action->isEnabled());

    const std::string csv = shown.dir.file("neu.csv");
    replaceFileAtomically(csv,
                          "Datum;Z1;Z2;Z3;Z4;Z5;Z6;ZZ\r\n"
                          "23.08.2026;5;6;7;8;9;10;11\r\n"
                          "21.08.2026;1;3;24;32;36;42;38\r\n"
                          "30.08.2026;5;6;7;8;9;10\r\n");
    using Kind = QtUserInteraction::Box::Kind;
    std::vector<QtUserInteraction::Box> asked;
    shown.interaction.scriptBoxes([&](const QtUserInteraction::Box& box) {
      asked.push_back(box);
      // The open dialog gets the CSV path; the conflict question and the report are answered yes.
      return box.kind == Kind::OpenFile ? QtUserInteraction::Answer(true, csv)
                                        : QtUserInteraction::Answer(true);
    });
    action->trigger();

    QCOMPARE(asked.size(), std::size_t{3});
    QCOMPARE(asked[0].kind, Kind::OpenFile);
    QCOMPARE(asked[0].text, std::string("CSV-Dateien|*.csv"));
    QCOMPARE(asked[1].kind, Kind::Question);
    QCOMPARE(asked[1].caption, std::string("Ziehungen importieren"));
    // The conflict names the stored draw and the file's line with its number.
    QVERIFY(asked[1].text.find("Fr 21.08.26: gespeichert 1 3 24 32 36 42 Z:37, in der Datei "
                               "(Zeile 3) 1 3 24 32 36 42 Z:38") != std::string::npos);
    QCOMPARE(asked[2].kind, Kind::Message);
    // Only the report's first line is compared.
    QCOMPARE(QString::fromStdString(asked[2].text).section('\n', 0, 0),
             QString("1 neue Ziehung, 0 schon vorhanden, 1 Konflikt (1 ersetzt), 1 Zeile "
                     "abgewiesen (Zeile 4)"));
    // The window shows the new draw, as after an entry.
    QCOMPARE(shown.text("drawBarText"), QString("So 23.08.26    5  6  7  8  9  10 Z:11"));
    const std::vector<DrawRecord> records = readDrawFile(shown.dir.file(kDrawFileName));
    QCOMPARE(records.size(), testing::realHistory().size() + 1);
    // 21.08.26 now carries 38 and sits second to last, just before the new 23.08.26.
    QCOMPARE(records[records.size() - 2].zusatzzahl(), std::uint8_t{38});
  }

  // A start without a reachable server shows the window and no box; the status bar names
  // the failure and the history's age. An update the user starts says it in a box.
  void aStartWithoutTheServerIsQuietAndNamesTheHistorysAge() {
    // No server at all. The start must show no box and report the failure only in the status bar.
    Shown shown(false);
    QVERIFY(shown.view.isVisible());
    // On failure, prints the text of the first box.
    QVERIFY2(shown.boxes.empty(), shown.boxes.empty() ? "" : shown.boxes[0].text.c_str());
    // From 21.08.26 to the fixed clock of 9.12.26 is 110 days, 15 whole weeks.
    QCOMPARE(shown.text("progressStatus"),
             QString("Keine Verbindung zum Ziehungsserver – Ziehungen bis Fr 21.08.26, seit 15 "
                     "Wochen nicht aktualisiert"));
    // An update the user starts reports the failure in an error box.
    QTest::mouseClick(shown.button("downloadButton"), Qt::LeftButton);
    QCOMPARE(shown.boxes.size(), std::size_t{1});
    QCOMPARE(shown.boxes[0].kind, QtUserInteraction::Box::Kind::Error);
  }

  // A command that opens a page or starts a program runs once for a double click; one click
  // on a banner opens the page once.
  void aDoubleClickOpensOnceAndABannerClickOnce() {
    Shown shown;
    // Declines the installation notes, so a click asks one question and does no more.
    shown.answer = false;  // "Netzlauf fehlt": no installation notes
    const auto questions = [&shown] {
      return std::count_if(shown.boxes.begin(), shown.boxes.end(),
                           [](const auto& box) { return box.caption == "Netzlauf fehlt"; });
    };
    // A double click on a button: two clicks in quick succession.
    QTest::mouseClick(shown.button("clickScriptButton"), Qt::LeftButton);
    // The second click falls inside the double-click interval and starts nothing.
    QTest::mouseClick(shown.button("clickScriptButton"), Qt::LeftButton);
    QCOMPARE(questions(), 1);
    // Waiting past the interval makes the next click a new one.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseClick(shown.button("clickScriptButton"), Qt::LeftButton);
    QCOMPARE(questions(), 2);  // a click after the interval is a click of its own

    // The left banner's text opens its page once.
    QTest::mouseClick(shown.view.findChild<QWidget*>("leftBannerText"), Qt::LeftButton);
    QCOMPARE(shown.fakes.shell.opened.size(), std::size_t{1});
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The right banner is clicked at (1, 1), inside its corner.
    QTest::mouseClick(shown.view.findChild<QWidget*>("rightBanner"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(1, 1));
    QCOMPARE(shown.fakes.shell.opened.size(), std::size_t{2});
  }

  void anErrorBoxKeepsTheWindowUsable() {
    Shown shown;
    const QString newest = shown.text("drawBarText");
    // The draw file is moved away, so reading it fails.
    std::rename(shown.dir.file(kDrawFileName).c_str(), shown.dir.file("away").c_str());
    shown.showPage(MainPage::Chart);
    QTest::mouseClick(shown.button("chartFrequencyButton"), Qt::LeftButton);
    QCOMPARE(shown.boxes.size(), std::size_t{1});
    QCOMPARE(shown.boxes[0].kind, QtUserInteraction::Box::Kind::Error);
    // The error names the failure by its number and text.
    QVERIFY(QString::fromStdString(shown.boxes[0].text).startsWith("E/A-Fehler 2"));
    // The command has ended despite the error: no command running and no busy cursor left.
    QVERIFY(!shown.view.commandRunning());
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // A fault of the program itself is shown as such, and the window goes on as well.
    shown.view.runCommand([] { throw std::logic_error("a broken invariant"); });
    QCOMPARE(shown.boxes.back().text,
             std::string("Interner Fehler des Programms: a broken invariant"));

    // With the file back, the window works as before; exactly two boxes were shown in all.
    std::rename(shown.dir.file("away").c_str(), shown.dir.file(kDrawFileName).c_str());
    shown.showPage(MainPage::Tips);
    QTest::mouseClick(shown.button("earlierDrawButton"), Qt::LeftButton);
    QCOMPARE(shown.text("drawBarText"), QString("Mi 19.08.26    3  5  6  22  38  40 Z:27"));
    QVERIFY(shown.text("drawBarText") != newest);
    QCOMPARE(shown.boxes.size(), std::size_t{2});
  }

  // A dialog shows what escapes its commands as the main window does, and goes on.
  void aFailureInADialogIsShownAsInTheWindowAndTheDialogStaysUsable() {
    QtUserInteraction interaction;
    std::vector<QtUserInteraction::Box> boxes;
    interaction.scriptBoxes([&boxes](const QtUserInteraction::Box& box) {
      // The script throws for the save dialog instead of answering, so the save command itself
      // fails.
      if (box.kind == QtUserInteraction::Box::Kind::SaveFile) {
        throw std::logic_error("a broken file dialog");
      }
      boxes.push_back(box);
      return QtUserInteraction::Answer(true);
    });
    testing::FakeServices fakes;
    RandomGenerator random;
    std::string folder = "/tmp/";
    NumberDialog form(random, interaction, fakes.clock, folder);
    NumberDialogView view(form, interaction);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QTest::mouseClick(view.findChild<QAbstractButton*>("saveListButton"), Qt::LeftButton);
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].kind, QtUserInteraction::Box::Kind::Error);
    QCOMPARE(boxes[0].text, std::string("Interner Fehler des Programms: a broken file dialog"));
    // The error box was shown, and the dialog stays open.
    QVERIFY(view.isVisible());

    // Unchecked, with weight 2. The click checks the box and raises the weight to 3, showing the
    // dialog still handles input.
    form.setChecked(7, false);
    form.setWeight(7, "2");
    view.syncFromModel();
    QTest::mouseClick(view.findChild<QCheckBox*>("number7"), Qt::LeftButton);
    QVERIFY(form.box(7).checked);
    QCOMPARE(form.box(7).weight, std::string("3"));
  }

  void boxesAndDialogsGoThroughTheScriptAndTheRegistry() {
    Shown shown;
    // Without the draw file, checking a date only shows a message.
    std::remove(shown.dir.file(kDrawFileName).c_str());
    shown.showPage(MainPage::Draws);
    QTest::mouseClick(shown.button("checkChosenDateButton"), Qt::LeftButton);
    QCOMPARE(shown.boxes.size(), std::size_t{1});
    QCOMPARE(shown.boxes[0].kind, QtUserInteraction::Box::Kind::Message);
    QCOMPARE(shown.boxes[0].text, std::string("Lesen Sie zuerst die Daten der Ziehungen ein"));
    shown.answer = false;
    // askYesNo goes through the same script and returns the declined answer.
    QVERIFY(!shown.interaction.askYesNo("Glückszahl", "Sollen die Tipps jetzt berechnet werden?"));
    QCOMPARE(shown.boxes.back().caption, std::string("Glückszahl"));

    // The entry dialog is found by its type and shown modally; "Abbrechen" stores nothing.
    writeDrawFile(shown.dir.file(kDrawFileName), testing::realHistory());
    QString title;
    QTimer::singleShot(0, [&title] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      // Cancelling the entry dialog adds no draw; the file keeps the real history's 3672 records.
      dialog->findChild<QPushButton*>("cancelButton")->click();
    });
    QTest::mouseClick(shown.button("enterDrawButton"), Qt::LeftButton);
    QCOMPARE(title, QString("Zahlen der Ziehung eingeben"));
    QCOMPARE(readDrawFile(shown.dir.file(kDrawFileName)).size(), std::size_t{3672});

    // A dialog without a view is a fault of the program, not a hang.
    struct Unknown : ModalDialog {};
    Unknown unknown;
    shown.view.runCommand([&] { shown.interaction.showModal(unknown); });
    QVERIFY(QString::fromStdString(shown.boxes.back().text).startsWith("Interner Fehler"));
  }

  void netzlaufmatAsksForTheProgramAndThenShowsTheScriptChooser() {
    Shown shown;
    // Declines the offer of installation notes when the program is missing.
    shown.answer = false;
    QTest::mouseClick(shown.button("clickScriptButton"), Qt::LeftButton);
    QCOMPARE(shown.boxes.back().caption, std::string("Netzlauf fehlt"));
    QVERIFY(shown.fakes.shell.started.empty());

    // A second start within the double-click interval would be taken for a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    std::filesystem::create_directories(shown.dir.file("Script"));
    // A script with one placeholder; the started run gets a copy filled from the tips.
    std::ofstream(shown.dir.file("Script/Portal.bks")) << "[Z1_1]";
    std::filesystem::create_directories(shown.dir.file("Netz"));
    std::ofstream(shown.dir.file("Netz/Netzlauf")) << "#!/bin/sh\n";
    // The program must be executable to be found.
    std::filesystem::permissions(shown.dir.file("Netz/Netzlauf"),
                                 std::filesystem::perms::owner_all);
    // The program's folder is given through the settings under "Path".
    shown.fakes.settings.values["Path"] = shown.dir.file("Netz");
    field(shown.view, 1, 1)->setFocus();  // tip 1, number 1
    QTest::keyClicks(field(shown.view, 1, 1), "3");
    QCOMPARE(shown.form.tips.text(1, 1), std::string("3"));
    QString title;
    QString listed;
    bool masked = false;
    // Inside the chooser's modal loop: reads the title, the listed script and the password mode,
    // then fills in a login and a password containing a blank and a semicolon, and confirms.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      listed = dialog->findChild<QComboBox*>("script")->currentText();
      auto* password = dialog->findChild<QLineEdit*>("password");
      masked = password->echoMode() == QLineEdit::Password;
      password->setText("pa ss;wort");
      dialog->findChild<QLineEdit*>("login")->setText("ich");
      dialog->findChild<QPushButton*>("okButton")->click();
    });
    QTest::mouseClick(shown.button("clickScriptButton"), Qt::LeftButton);
    QCOMPARE(title, QString("Script für die Zahlenübergabe auswählen"));
    QCOMPARE(listed, QString::fromStdString(shown.dir.file("Script/Portal.bks")));
    QVERIFY(masked);
    QCOMPARE(shown.fakes.shell.started, std::vector<std::string>{shown.dir.file("Netz/Netzlauf")});
    // The filled copy is named after the fixed clock's date.
    const std::string filled = shown.dir.file("Tipps/20261209.bks");
    // The password arrives as one argument, blank and semicolon included.
    QCOMPARE(shown.fakes.shell.startedWith[0],
             (std::vector<std::string>{"START", filled, "0", "ich", "0", "pa ss;wort"}));
    // The placeholder of tip 1, number 1 comes out as the 3 typed there.
    QCOMPARE(QString::fromStdString(readWholeFile(filled)), QString("3"));
  }

  // A screen reader names every field a user can type or turn, and every button that shows
  // a symbol instead of a word.
  void everyInputAndPictureButtonHasAnAccessibleName() {
    Shown shown;
    DrawEntryDialog entry;
    DrawEntryView entryView(entry, shown.interaction);
    NumberDialogView numberView(shown.form.numberDialog, shown.interaction);
    SlipSettingsView slipView(shown.form.slipSettings, shown.interaction);
    ScriptChooserView chooserView(shown.form.scriptChooser, shown.interaction);
    // A line edit inside a spin box or a combo box is that widget's own editor; the outer widget
    // carries the name.
    const auto isInternal = [](const QWidget* widget) {
      const QWidget* parent = widget->parentWidget();
      return qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
             qobject_cast<const QComboBox*>(parent) != nullptr;
    };
    // A symbol, a number, or an abbreviation explained by its hint ("QS", "2er").
    const auto showsPicture = [](const QAbstractButton& button) {
      // True for a text without letters, or for text of up to three characters with a tooltip to
      // explain it.
      const QString text = button.text();
      const bool letters =
          std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
      return !letters || (text.size() <= 3 && !button.toolTip().isEmpty());
    };
    for (QWidget* root : std::initializer_list<QWidget*>{&shown.view, &entryView, &numberView,
                                                         &slipView, &chooserView}) {
      for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractSpinBox*>(widget) != nullptr ||
                           qobject_cast<QComboBox*>(widget) != nullptr ||
                           (qobject_cast<QLineEdit*>(widget) != nullptr && !isInternal(widget));
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool picture = button != nullptr && showsPicture(*button);
        // Qt's own parts (the menu bar's extension button, a calendar popup) are not ours.
        if (!input && !picture) continue;
        // Unnamed widgets and those named "qt_" are Qt's own parts.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
        const QString name = widget->accessibleName();
        // The name must not be blank and must not hold a double blank, which a name assembled from
        // an empty part would show.
        QVERIFY2(!name.trimmed().isEmpty() && !name.contains("  "),
                 qPrintable(root->objectName() + "/" + widget->objectName()));
      }
    }
    const auto nameOf = [](QWidget& root, const char* objectName) {
      return root.findChild<QWidget*>(objectName)->accessibleName();
    };
    QCOMPARE(nameOf(shown.view, "quersummeFrom"), QString("Quersumme von"));
    QCOMPARE(nameOf(shown.view, "quersummeTo"), QString("Quersumme bis"));
    QCOMPARE(nameOf(shown.view, "overlapLimit"),
             QString("maximal … Übereinstimmungen mit anderen Tipps"));
    QCOMPARE(nameOf(shown.view, "tip3Number1"), QString("Tipp 3, Zahl 1"));
    QCOMPARE(nameOf(shown.view, "earlierDrawButton"), QString("Frühere Ziehung"));
    QCOMPARE(nameOf(shown.view, "tip12EditButton"),
             QString("12. Tipp über die Zahlenauswahl bearbeiten"));
    QCOMPARE(nameOf(entryView, "number1"), QString("Zahl 1"));
    QCOMPARE(nameOf(entryView, "number6"), QString("Zahl 6"));
    QCOMPARE(nameOf(entryView, "zusatzzahl"), QString("Zusatzzahl"));
    QCOMPARE(nameOf(numberView, "number45"), QString("Zahl 45"));
    QCOMPARE(nameOf(chooserView, "password"), QString("TEXT2"));
  }

  void closingTheWindowWritesTheSettings() {
    Shown shown;
    shown.form.setTipField(1, 1, "17");
    // Not while a command runs.
    shown.view.runCommand([&] { QVERIFY(!shown.view.close()); });
    QVERIFY(shown.view.isVisible());
    QVERIFY(shown.fakes.settings.values.count("Edit1") == 0);

    // The accepted close writes the settings, including the tip typed above and keys of other
    // kinds.
    QVERIFY(shown.view.close());
    const auto& stored = shown.fakes.settings.values;
    QVERIFY(stored.count("Edit1") == 1);
    QVERIFY(std::get<std::string>(stored.at("Edit1")) == "17");
    QVERIFY(stored.count("Chekcbox2") == 1);
    QVERIFY(stored.count("DateTimePicker2") == 1);
  }

  void localDocumentsOpenAsFileUrls() {
    // Blanks, '#' and '%' in a path would read as separators, a fragment and escapes if it were
    // taken as a URL string.
    const std::string path = "/tmp/Mein Lotto #1/100% sicher/Hilfe.html";
    const QUrl url = documentUrl(path);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QString::fromStdString(path));
    // A web address passes through unchanged.
    QCOMPARE(documentUrl("https://www.lotterien.at"), QUrl("https://www.lotterien.at"));
  }

  void tipsAreComputedFromTheWindowAndALuckyNumberRepeatsThem() {
    Shown shown;
    // Generating fills every field, sorted within each row.
    QTest::mouseClick(shown.button("generateButton"), Qt::LeftButton);  // "Tipps berechnen"
    const auto grid = [&shown] {
      QStringList numbers;
      for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
        for (int index = 1; index <= TipGrid::kNumbers; ++index) {
          numbers << field(shown.view, tip, index)->text();
        }
      }
      return numbers;
    };
    const QStringList first = grid();
    QVERIFY(!first.contains(""));
    QCOMPARE(shown.text("progressStatus"), QString("Tipps wurden neu berechnet"));
    // Sorted and scored against the draw on show.
    QCOMPARE(shown.text("tip1Hits"), QString("0"));
    QVERIFY(first[0].toInt() < first[1].toInt());

    // The same lucky number twice, "Ja" both times: the same twelve tips.
    std::vector<QStringList> runs;
    // Two runs with lucky number 4711, both confirmed: they give the same twelve tips, which
    // differ from the first run's.
    for (int run = 0; run < 2; ++run) {
      shown.boxes.clear();
      shown.interaction.scriptBoxes([&shown](const QtUserInteraction::Box& box) {
        shown.boxes.push_back(box);
        if (box.kind == QtUserInteraction::Box::Kind::Input) {
          return QtUserInteraction::Answer(true, "4711");
        }
        return QtUserInteraction::Answer(true);
      });
      QTest::mouseClick(shown.button("luckyNumberButton"), Qt::LeftButton);
      QCOMPARE(shown.boxes.size(), std::size_t{2});
      QCOMPARE(shown.boxes[0].caption, std::string("Glückszahl"));
      QCOMPARE(shown.boxes[1].text, std::string("Sollen die Tipps jetzt berechnet werden?"));
      runs.push_back(grid());
    }
    QCOMPARE(runs[0], runs[1]);
    QVERIFY(runs[0] != first);
  }

  void theNumberDialogOpensFromARowAndDuringARun() {
    Shown shown;
    const char* typed[] = {"4", "9", "15", "22", "30", "41"};
    // Row 2 holds 4 9 15 22 30 41, so box 9 is checked and box 10 is not.
    for (int index = 1; index <= 6; ++index) shown.form.setTipField(2, index, typed[index - 1]);
    shown.view.syncFromModel();
    // The "..." of row 2: the dialog shows the row; box 41 is unchecked, 43 checked, OK.
    QString title;
    // In the row's dialog there is no compute button. 41 is unchecked, 43 checked, then OK: the
    // row becomes 4 9 15 22 30 43.
    QTimer::singleShot(0, [&title] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      QVERIFY(dialog->findChild<QCheckBox*>("number9")->isChecked());
      QVERIFY(!dialog->findChild<QCheckBox*>("number10")->isChecked());
      QVERIFY(!dialog->findChild<QPushButton*>("computeButton")->isVisible());  // no "&Rechnen"
      QTest::mouseClick(dialog->findChild<QCheckBox*>("number41"), Qt::LeftButton);
      QTest::mouseClick(dialog->findChild<QCheckBox*>("number43"), Qt::LeftButton);
      dialog->findChild<QPushButton*>("okButton")->click();
    });
    QTest::mouseClick(shown.button("tip2EditButton"), Qt::LeftButton);
    QCOMPARE(title, QString("2. Tipp"));
    QCOMPARE(field(shown.view, 2, 6)->text(), QString("43"));

    // With editPoolBeforeDrawing the run shows the pool's weights first; "&Rechnen" goes on.
    shown.form.options.editPoolBeforeDrawing.checked = true;
    bool rechnenShown = false;
    QString weightOf2;
    QString generatorTitle;
    // With the option on, the generator first shows the number dialog with its weights and a
    // compute button, which continues the run.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      generatorTitle = dialog->windowTitle();
      rechnenShown = dialog->findChild<QPushButton*>("computeButton")->isVisible();
      weightOf2 = dialog->findChild<QCheckBox*>("number2")->toolTip();
      dialog->findChild<QPushButton*>("computeButton")->click();
    });
    QTest::mouseClick(shown.button("generateButton"), Qt::LeftButton);
    QVERIFY(rechnenShown);
    QVERIFY(weightOf2.toInt() > 0);
    QCOMPARE(generatorTitle, QString("Welche Zahlen für die Berechnung"));  // not "2. Tipp"
    QCOMPARE(shown.text("progressStatus"), QString("Tipps wurden neu berechnet"));
  }

  // The tip edit does what it shows: OK during the random pick takes the numbers on show, a
  // seventh number is refused, a press released elsewhere toggles nothing, and a move within
  // a box names its weight.
  void theTipEditTakesWhatItShows() {
    Shown shown;
    const char* typed[] = {"4", "9", "15", "22", "30", "41"};
    for (int index = 1; index <= 6; ++index) shown.form.setTipField(5, index, typed[index - 1]);
    shown.view.syncFromModel();
    QStringList onShow;
    QString refusal;
    bool pressReleasedElsewhereToggled = true;
    QString statusAfterMove;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      const auto box = [dialog](int n) {
        return dialog->findChild<QCheckBox*>(QString("number%1").arg(n));
      };
      auto* status = dialog->findChild<QLabel*>("statusText");
      // Six are checked: a seventh click is refused and says why.
      QTest::mouseClick(box(7), Qt::LeftButton);
      QVERIFY(!box(7)->isChecked());
      refusal = status->text();
      // A press on 41 released outside it (the box holds the mouse until the release).
      QTest::mousePress(box(41), Qt::LeftButton, {}, box(41)->rect().center());
      QTest::mouseRelease(box(41), Qt::LeftButton, {}, QPoint(-20, -20));
      pressReleasedElsewhereToggled = !box(41)->isChecked();
      // A move within box 12 after the status named another number.
      QTest::mouseMove(box(12), QPoint(2, 2));
      // The space key toggles 41 and makes the status name it; the second space below toggles it
      // back.
      QTest::keyClick(box(41), Qt::Key_Space);  // the status names 41 now
      QVERIFY(status->text().contains("Zahl 41 "));
      // A move event sent inside box 12 after the status named 41 must bring 12 back into the
      // status.
      QMouseEvent move(QEvent::MouseMove, QPointF(4, 3), box(12)->mapToGlobal(QPointF(4, 3)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(box(12), &move);
      statusAfterMove = status->text();
      QTest::keyClick(box(41), Qt::Key_Space);
      // The random pick runs; OK at a moment when a tick is due.
      auto* zufall = dialog->findChild<QPushButton*>("randomPickButton");
      QTest::mouseClick(zufall, Qt::LeftButton);
      // The event loop lets the pick tick; the blocking sleep leaves a tick due when OK is
      // clicked. OK must take the numbers that are on show, not the next tick's.
      QTest::qWait(60);
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      for (int n = 1; n <= 45; ++n) {
        if (box(n)->isChecked()) onShow << QString::number(n);
      }
      dialog->findChild<QPushButton*>("okButton")->click();
    });
    QTest::mouseClick(shown.button("tip5EditButton"), Qt::LeftButton);
    QVERIFY(refusal.contains("sechs Zahlen"));
    QVERIFY(!pressReleasedElsewhereToggled);
    QVERIFY2(statusAfterMove.contains("Zahl 12 "), qPrintable(statusAfterMove));
    QCOMPARE(onShow.size(), 6);
    QStringList received;
    for (int index = 1; index <= 6; ++index) received << field(shown.view, 5, index)->text();
    QCOMPARE(received, onShow);

    // Unchecking a number leaves no leftover in its field.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      // Unchecking the smallest number leaves five: row 5 starts at the next one and its last
      // field is empty.
      QTest::mouseClick(dialog->findChild<QCheckBox*>("number" + onShow[0]), Qt::LeftButton);
      dialog->findChild<QPushButton*>("okButton")->click();
    });
    QTest::mouseClick(shown.button("tip5EditButton"), Qt::LeftButton);
    QCOMPARE(field(shown.view, 5, 1)->text(), onShow[1]);
    QCOMPARE(field(shown.view, 5, 6)->text(), QString());
  }

  void theRandomPickAnimatesAndTheBoxesTakeTheirClicks() {
    testing::FakeServices fakes;
    RandomGenerator random;
    std::string folder = "/tmp/";
    NumberDialog form(random, fakes.ui, fakes.clock, folder);
    QtUserInteraction interaction;
    NumberDialogView view(form, interaction);
    form.randomPickButton.visible = true;
    view.syncFromModel();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto* zufall = view.findChild<QPushButton*>("randomPickButton");
    // Starts the pick; the button's text changes and the boxes change on every tick.
    QTest::mouseClick(zufall, Qt::LeftButton);  // start: the 25 ms timer picks anew
    QTRY_COMPARE(zufall->text(), QString("1 Stopp"));
    const auto checkedBoxes = [&view] {
      QStringList checked;
      for (int n = 1; n <= 45; ++n) {
        if (view.findChild<QCheckBox*>(QString("number%1").arg(n))->isChecked()) {
          checked << QString::number(n);
        }
      }
      return checked;
    };
    const QStringList before = checkedBoxes();
    QCOMPARE(before.size(), 6);
    QTRY_VERIFY(checkedBoxes() != before);  // it animates
    // Six presses stop the pick with six numbers picked; the button reads "Zufall" again.
    for (int press = 0; press < 6; ++press) QTest::mouseClick(zufall, Qt::LeftButton);
    QCOMPARE(zufall->text(), QString("Zufall"));
    const QStringList stopped = checkedBoxes();
    QCOMPARE(stopped.size(), 6);
    // After 80 ms the boxes are unchanged, so the timer has stopped.
    QTest::qWait(80);
    QCOMPARE(checkedBoxes(), stopped);  // the timer is off
    // A picked number's box is marked yellow.
    QCOMPARE(view.findChild<QCheckBox*>(QString("number") + stopped[0])
                 ->palette()
                 .color(QPalette::Window),
             QColor(255, 255, 0));

    // A left click toggles with the handling; a right click steps the weight down.
    QCheckBox* seven = view.findChild<QCheckBox*>("number7");
    // Box 7 is unchecked with weight 2. The first left click checks it and raises the weight to 3,
    // and unchecking keeps the 3.
    form.setChecked(7, false);
    form.setWeight(7, "2");
    view.syncFromModel();
    QTest::mouseClick(seven, Qt::LeftButton);
    QVERIFY(form.box(7).checked);
    QVERIFY(seven->isChecked());
    QCOMPARE(seven->toolTip(), QString("3"));
    QTest::mouseClick(seven, Qt::LeftButton);
    QVERIFY(!seven->isChecked());
    QCOMPARE(form.box(7).weight, std::string("3"));
    QTest::mouseClick(seven, Qt::LeftButton);
    // After the third left click, the right click leaves box 7 checked at weight 3, as the status
    // line says.
    QTest::mouseClick(seven, Qt::RightButton);
    QCOMPARE(form.box(7).weight, std::string("3"));
    QVERIFY(seven->isChecked());
    QCOMPARE(view.findChild<QLabel*>("statusText")->text(),
             QString("Die Zahl 7 geht mit der Gewichtung 3 in die Berechnung ein"));
  }

  // "Gewinnchancen" from the menu: the chances of the valid tips, the rows left out and
  // why, the backtest; under the grid the best prize in the draw on show.
  void theChancePageShowsTheTipsChancesAndWhatTheyWouldHaveWon() {
    Shown shown;
    // Tip 1 equals the draw on show, tip 2 holds a repeated number, and tip 3 is valid.
    typeTipInto(shown.view, 1, {"1", "3", "24", "32", "36", "42"});  // the newest draw
    typeTipInto(shown.view, 2, {"5", "5", "6", "7", "8", "9"});
    typeTipInto(shown.view, 3, {"7", "14", "21", "28", "35", "41"});
    QCOMPARE(shown.text("prizeSummary"),
             QString("Bester Gewinn in der Ziehung vom Fr 21.08.26: Rang 1 – Sechser (Tipp 1)"));
    QString title;
    QStringList firstRow;
    QStringList lastRow;
    QString leftOut;
    int backtestRows = 0;
    // Reads the chance dialog's tables and label from inside its modal loop, then closes it.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr);
      title = dialog->windowTitle();
      auto* chances = dialog->findChild<QTableWidget*>("chancesTable");
      firstRow = {chances->item(0, 0)->text(), chances->item(0, 1)->text()};
      const int last = chances->rowCount() - 1;
      lastRow = {chances->item(last, 0)->text(), chances->item(last, 1)->text()};
      leftOut = dialog->findChild<QLabel*>("leftOut")->text();
      backtestRows = dialog->findChild<QTableWidget*>("backtestTable")->rowCount();
      dialog->close();
    });
    shown.view.findChild<QAction*>("chancesAction")->trigger();
    QCOMPARE(title, QString("Gewinnchancen"));
    // Two different tips: twice the single tip's chance of a Sechser, 2 x 8.5 % winning tips.
    QCOMPARE(firstRow, (QStringList{"Rang 1 – Sechser oder besser", "1 : 4.072.530"}));
    QCOMPARE(lastRow, (QStringList{"erwartete Gewinne je Ziehung", "0,171"}));
    QVERIFY2(leftOut.contains("Tipp 2: 5 mehrfach"), qPrintable(leftOut));
    // Two periods with their draws: 2 + 5 + 8 rows for draws and ranks.
    QCOMPARE(backtestRows, 2 + 5 + 8);  // each period's draws and its ranks
    QVERIFY(shown.boxes.empty());

    // The draw on show changes: the summary follows it.
    QTest::mouseClick(shown.button("earlierDrawButton"), Qt::LeftButton);
    // One draw earlier, no tip wins.
    QCOMPARE(shown.text("prizeSummary"), QString("Kein Gewinn in der Ziehung vom Mi 19.08.26"));
  }

  void clickingARowLabelMarksTheTip() {
    Shown shown;
    auto* label = shown.view.findChild<QLabel*>("tip2Label");  // "2. Tipp"
    // Clicking a row's label marks that tip and colours the label red.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(shown.form.tips.isMarked(2));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }
};

}  // namespace lotto

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(lotto::ViewsTest)
#include "views_test.moc"
