// Every tab and dialog on the screen the test runs on: the main window at its smallest size,
// as wide at the designed height and filling the screen, each dialog at its own size. No text may
// be clipped or elided where the widgets tell it: a widget smaller than the size its text needs, a
// widget cut off by its parent, a tab squeezed, a chart text cut short. With KALKUAT_SCREENSHOTS
// naming a folder, a picture of each is saved there ("1280x800-100-Diagramm-gross.png").
// docs/screenshots.sh runs this under Xvfb at 1280x800, 1920x1080 and at 200 %.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <array>
#include <functional>

#include "app/main_window.h"
#include "draws/draw_file.h"
#include "platform/dates.h"
#include "qt/chances_view.h"
#include "qt/chart_view.h"
#include "qt/draw_entry_view.h"
#include "qt/main_window_view.h"
#include "qt/number_dialog_view.h"
#include "qt/qt_platform.h"
#include "qt/script_chooser_view.h"
#include "qt/slip_settings_view.h"
#include "support/fakes.h"
#include "support/fixtures.h"

namespace lotto {

namespace {

QString sizeText(QSize size) {
  return QString("%1x%2").arg(size.width()).arg(size.height());
}

// Where a widget stands, for a reader of the failure: its window, its name and its text.
QString nameOf(const QWidget* widget) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  return widget->window()->objectName() + "/" + widget->objectName() + " \"" + text.left(40) + "\"";
}

// A widget with text the user reads and whose size hint covers that text whole.
bool showsTextInItsHint(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return !label->text().isEmpty() && label->pixmap().isNull();
  }
  return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QGroupBox*>(widget) != nullptr;
}

// Everything clipped or elided in `root` and its children, each as a line.
QStringList clippedTexts(QWidget* root) {
  QStringList found;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (!widget->isVisible() || widget->isWindow() != (widget == root)) continue;
    // Smaller than its text needs.
    if (showsTextInItsHint(widget)) {
      QSize needed = widget->minimumSizeHint();
      if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
        needed = QSize(0, label->heightForWidth(label->width()));
      }
      // A banner's text runs upwards along its whole height.
      if (widget->inherits("VerticalLabel")) needed = widget->sizeHint();
      if (widget->width() < needed.width() || widget->height() < needed.height()) {
        found << QString("%1 is %2, needs %3")
                     .arg(nameOf(widget), sizeText(widget->size()), sizeText(needed));
      }
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget);
        edit != nullptr && !edit->text().isEmpty()) {
      // The text, the 2 pixels a line edit keeps free on either side, and its frame.
      const int frame =
          edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                           : 0;
      const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 4 + 2 * frame;
      const bool inSpinBox = qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) != nullptr;
      if (edit->width() < needed) {
        found << QString("%1 holds \"%2\" in %3 pixels, needs %4")
                     .arg(nameOf(inSpinBox ? edit->parentWidget() : widget), edit->text())
                     .arg(edit->width())
                     .arg(needed);
      }
    }
    // Cut off by a parent: the widget must lie inside every parent up to its window, or
    // up to a scroll area, whose content the user scrolls to.
    for (QWidget* parent = widget->parentWidget(); widget != root && parent != nullptr;
         parent = parent->parentWidget()) {
      if (qobject_cast<const QScrollArea*>(parent->parentWidget()) != nullptr) break;
      const QRect inParent(widget->mapTo(parent, QPoint(0, 0)), widget->size());
      if (!parent->rect().contains(inParent)) {
        found << QString("%1 at %2,%3 %4 is cut off by %5 of %6")
                     .arg(nameOf(widget))
                     .arg(inParent.x())
                     .arg(inParent.y())
                     .arg(sizeText(inParent.size()), parent->objectName(),
                          sizeText(parent->size()));
        break;
      }
      if (parent == root) break;
    }
    // Tabs narrower than their captions, elided or scrolled.
    if (const auto* bar = qobject_cast<const QTabBar*>(widget);
        bar != nullptr && bar->width() < bar->sizeHint().width()) {
      found << QString("the tabs are squeezed into %1, need %2")
                   .arg(sizeText(bar->size()), sizeText(bar->sizeHint()));
    }
    // Qt Charts cuts a title or a label that does not fit with "...".
    if (const auto* chart = qobject_cast<const ChartView*>(widget)) {
      for (QGraphicsItem* item : chart->chart()->scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible()) continue;
        const QString plain = text->toPlainText();
        if (plain.contains("...") || plain.contains(QChar(0x2026))) {
          found << QString("the chart cuts \"%1\"").arg(plain);
        }
      }
    }
  }
  return found;
}

// The screen as a name: its size and the scale, "1920x1080-200".
QString screenName() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen->devicePixelRatio();
  return sizeText((screen->geometry().size() * ratio)) + QString("-%1").arg(qRound(ratio * 100));
}

void saveScreenshot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("KALKUAT_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QVERIFY(window->grab().save(folder + "/" + screenName() + "-" + name + ".png"));
}

}  // namespace

class ScreensTest : public QObject {
  Q_OBJECT

  // A main window on the real history with tips in every row, shown and started.
  struct Shown {
    testing::TempDir dir;
    QtUserInteraction interaction;
    testing::FakeServices fakes;
    MainWindow form{services(), dir.file("kalkuat")};
    MainWindowView view{form, interaction};

    Shown() {
      writeDrawFile(dir.file(kDrawFileName), testing::realHistory());
      fakes.clock.todayValue = dayNumber(2026, 12, 9);
      view.show();
      QVERIFY(QTest::qWaitForWindowExposed(&view));
      // The widest texts a row shows: a repeated number, and a tip with its rank.
      form.setTipField(1, 1, "5");
      form.setTipField(1, 2, "5");
      for (int tip = 2; tip <= TipGrid::kTips; ++tip) {
        for (int index = 1; index <= TipGrid::kNumbers; ++index) {
          form.setTipField(tip, index, std::to_string(tip + 6 * index - 6 + (tip > 6 ? 2 : 0)));
        }
      }
      form.leaveTipField();
      view.syncFromModel();
    }
    Services services() {
      registerDialogViews(interaction);
      interaction.scriptBoxes([](const QtUserInteraction::Box&) { return true; });
      fakes.uiInUse = &interaction;
      return fakes.services();
    }
  };

  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(10);
    }
  }

  static void checkAndSave(QWidget* window, const QString& name) {
    settle();
    const QStringList clipped = clippedTexts(window);
    saveScreenshot(window, name);
    QVERIFY2(clipped.isEmpty(),
             qPrintable(screenName() + " " + name + ":\n  " + clipped.join("\n  ")));
  }

 private slots:
  // Every tab at the window's smallest size, at the designed height and filling the screen.
  void everyTabFitsTheWindowFromItsSmallestSizeToTheScreen() {
    Shown shown;
    auto* tabs = shown.view.findChild<QTabWidget*>("tabs");
    const QSize screen = shown.view.screen()->availableGeometry().size();
    const QSize smallest = shown.view.minimumSize();
    QVERIFY2(smallest.width() <= screen.width() && smallest.height() <= screen.height(),
             qPrintable("the smallest window " + sizeText(smallest) + " does not fit the screen " +
                        sizeText(screen)));
    // The smallest window, the smallest as wide at the designed height (the tab area at
    // scale 1), and the whole screen.
    const std::pair<const char*, QSize> sizes[] = {
        {"klein", smallest},
        {"entworfen", QSize(smallest.width(), WindowFrame::kDesignedHeight).expandedTo(smallest)},
        {"gross", screen}};
    for (const auto& [sizeName, size] : sizes) {
      shown.view.resize(size);
      settle();
      QCOMPARE(shown.view.size(), size);
      // The screens are wider than the window's design: the tab area stands at the scale
      // of the window's height, shrunk by nothing to make it fit.
      const double fontScale = shown.view.findChild<QLabel*>("tip1Label")->font().pointSizeF() /
                               shown.view.font().pointSizeF();
      QVERIFY2(std::abs(fontScale / shown.form.frame.tabScale - 1) < 0.005,
               qPrintable(QString("%1: the fonts stand at %2, the window's scale is %3")
                              .arg(sizeName)
                              .arg(fontScale)
                              .arg(shown.form.frame.tabScale)));
      for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        if (page == static_cast<int>(MainPage::Chart)) {
          shown.form.showOverdueNumbers();  // the longest caption
          shown.view.syncFromModel();
        }
        checkAndSave(&shown.view, tabs->tabText(page) + "-" + sizeName);
      }
    }
  }

  // Every dialog at the size it opens with: the dialogs keep the desktop's size.
  void everyDialogFits() {
    Shown shown;
    DrawEntryDialog entry;
    DrawEntryView entryView(entry, shown.interaction);
    NumberDialogView numberView(shown.form.numberDialog, shown.interaction);
    numberView.syncFromModel();
    SlipSettingsView slipView(shown.form.slipSettings, shown.interaction);
    slipView.syncFromModel();
    ScriptChooserView chooserView(shown.form.scriptChooser, shown.interaction);
    chooserView.syncFromModel();
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{&entryView, &numberView, &slipView, &chooserView}) {
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      checkAndSave(dialog, dialog->objectName());
      dialog->hide();
    }
    // The page "Gewinnchancen" with tips in the grid, each of its tabs.
    const std::array<std::array<const char*, 6>, 3> tips = {{{"1", "3", "24", "32", "36", "42"},
                                                           {"5", "5", "6", "7", "8", "9"},
                                                           {"7", "14", "21", "28", "35", "41"}}};
    for (int tip = 1; tip <= 3; ++tip) {
      for (int index = 1; index <= 6; ++index) {
        shown.form.setTipField(tip, index, tips[static_cast<std::size_t>(tip - 1)]
                                               [static_cast<std::size_t>(index - 1)]);
      }
    }
    fillChancePage(shown.form.chancePage, shown.form.tips, testing::realHistory(),
                   shown.form.chartTab.statisticsStart.date());
    ChancesView chancesView(shown.form.chancePage, shown.interaction);
    chancesView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chancesView));
    auto* pages = chancesView.findChild<QTabWidget*>("chancePages");
    QVERIFY(pages != nullptr);
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      settle();
      checkAndSave(&chancesView, QString("Gewinnchancen-%1").arg(page + 1));
    }
    chancesView.hide();

    // The box "Über".
    QTimer::singleShot(0, [] {
      auto* about = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(about != nullptr);
      checkAndSave(about, "Ueber");
      about->accept();
    });
    shown.view.findChild<QAction*>("aboutAction")->trigger();
  }
};

}  // namespace lotto

QTEST_MAIN(lotto::ScreensTest)
#include "screens_test.moc"
