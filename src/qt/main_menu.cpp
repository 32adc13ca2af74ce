// The menu bar of the main window: every command of the window's buttons, grouped as a
// desktop user looks for them, with mnemonics and the usual keys.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <vector>

#include "qt/main_window_view.h"
#include "qt/qt_platform.h"
#include "qt/widget_sync.h"
#include "ui_mainwindow.h"

namespace lotto {
namespace {

// One menu action: the menu it goes into, its names and keys, the MainWindow command it runs, and
// how addMenus connects it.
struct MenuEntry {
  const char* menu;        // the menu's title, with its mnemonic
  const char* objectName;  // the action's name
  const char* text;        // its caption, with its mnemonic
  QKeySequence keys;
  void (MainWindow::*command)();
  // The button whose state (enabled, visible) the action follows; empty for an action of
  // its own in CommandButtons or one that is always there.
  const char* follows;
  // Stays false for the entries that give only six values; true makes addMenus run the command
  // through runOpening, which drops the second click of a double click.
  bool opensSomething = false;  // once for a double click
};

// "Ziehungen" > "Statistik" holds the chart statistics.
constexpr const char* kStatistics = "&Statistik";

// Built once, on the first call; the order of the entries is the order of the actions within each
// menu.
const std::vector<MenuEntry>& menuEntries() {
  static const std::vector<MenuEntry> entries = {
      {"&Datei", "loadTipsAction", "Tipps &laden …", QKeySequence::Open, &MainWindow::loadTips,
       "loadTipsButton"},
      {"&Datei", "saveTipsAction", "Tipps &speichern …", QKeySequence::Save, &MainWindow::saveTips,
       "saveTipsButton"},
      {"&Datei",
       "saveTipsForNextDrawAction",
       "Tipps für die nächste &Ziehung ablegen",
       {},
       &MainWindow::saveTipsForNextDraw,
       ""},
      {"&Datei", "tipSheetAction", "Tipp &drucken", QKeySequence::Print, &MainWindow::printTipSheet,
       "tipSheetButton", true},
      {"&Datei",
       "slipAction",
       "Auf &Tippschein drucken …",
       {},
       &MainWindow::printOnSlip,
       "slipButton"},
      {"&Ziehungen", "updateDrawsAction", "Ziehungen &aktualisieren", QKeySequence::Refresh,
       &MainWindow::updateDraws, ""},
      {"&Ziehungen", "earlierDrawAction", "&Frühere Ziehung", QKeySequence(Qt::ALT | Qt::Key_Left),
       &MainWindow::showEarlierDraw, "earlierDrawButton"},
      {"&Ziehungen", "laterDrawAction", "S&pätere Ziehung", QKeySequence(Qt::ALT | Qt::Key_Right),
       &MainWindow::showLaterDraw, "laterDrawButton"},
      {"&Ziehungen",
       "checkChosenDateAction",
       "Tipps für das gewählte &Datum bewerten",
       {},
       &MainWindow::checkTipsAgainstChosenDraw,
       "checkChosenDateButton"},
      {"&Ziehungen",
       "enterDrawAction",
       "Ziehung &eingeben …",
       {},
       &MainWindow::typeInDraw,
       "enterDrawButton"},
      {"&Ziehungen",
       "removeDrawAction",
       "Ziehung &löschen …",
       {},
       &MainWindow::removeShownDraw,
       "removeDrawButton"},
      {"&Ziehungen",
       "importDrawsAction",
       "Ziehungen &importieren …",
       {},
       &MainWindow::importDrawsFromFile,
       ""},
      {kStatistics,
       "chartFrequencyAction",
       "&Häufigkeit der gezogenen Zahlen",
       {},
       &MainWindow::showNumberFrequency,
       "chartFrequencyButton"},
      {kStatistics,
       "chartQuersummeAction",
       "&Quersumme der Ziehungen",
       {},
       &MainWindow::showQuersummeDistribution,
       "chartQuersummeButton"},
      {kStatistics, "chartPairsAction", "&Paare", {}, &MainWindow::showPairs, "chartPairsButton"},
      {kStatistics,
       "chartTriplesAction",
       "&Dreier",
       {},
       &MainWindow::showTriples,
       "chartTriplesButton"},
      {kStatistics,
       "chartQuadruplesAction",
       "&Vierer",
       {},
       &MainWindow::showQuadruples,
       "chartQuadruplesButton"},
      {kStatistics,
       "chartOverdueAction",
       "Ü&berfällige Zahlen",
       {},
       &MainWindow::showOverdueNumbers,
       "chartOverdueButton"},
      {"&Tipps", "generateAction", "Tipps &berechnen", QKeySequence(Qt::CTRL | Qt::Key_B),
       &MainWindow::generateTips, "generateButton"},
      {"&Tipps",
       "luckyNumberAction",
       "&Glückszahl …",
       {},
       &MainWindow::setLuckyNumber,
       "luckyNumberButton"},
      {"&Tipps", "undoAction", "&Rückgängig", QKeySequence::Undo, &MainWindow::undoTips,
       "undoButton"},
      {"&Tipps",
       "clearTipsAction",
       "&Löschen aller Tipps",
       {},
       &MainWindow::clearUnmarkedTips,
       "clearTipsButton"},
      {"&Tipps",
       "searchHistoryAction",
       "Tipps in DB &suchen …",
       {},
       &MainWindow::searchHistoryForTips,
       "searchHistoryButton"},
      {"&Tipps",
       "chancesAction",
       "&Gewinnchancen …",
       {},
       &MainWindow::showChances,
       ""},
      {"&Tipps",
       "tipDistributionAction",
       "Tipp&verteilung",
       {},
       &MainWindow::showTipDistribution,
       "tipDistributionButton"},
      {"&Online", "sendToBasketAction", "Online &abgeben", {}, &MainWindow::sendToBasket, "", true},
      {"&Online",
       "clickScriptAction",
       "&Netzlaufmat …",
       {},
       &MainWindow::startClickScript,
       "clickScriptButton",
       true},
      {"&Hilfe", "helpAction", "&Hilfe", QKeySequence::HelpContents, &MainWindow::openHelpPage, "",
       true},
  };
  return entries;
}

}  // namespace

void MainWindowView::addMenus() {
  QMenuBar* bar = ui_->menuBar;
  std::map<QString, QMenu*> menus;
  // A std::function rather than a plain lambda so that it can call itself: the statistics menu is
  // made as a submenu of Ziehungen, and Ziehungen is made first if needed. Each title gets one
  // menu, kept in menus.
  std::function<QMenu*(const QString&)> menuFor = [&](const QString& title) {
    auto found = menus.find(title);
    if (found != menus.end()) return found->second;
    QMenu* menu =
        title == kStatistics ? menuFor("&Ziehungen")->addMenu(title) : bar->addMenu(title);
    // "&Datei" gets the object name "DateiMenu"; the statistics submenu gets "statisticsMenu".
    menu->setObjectName(title == kStatistics ? "statisticsMenu"
                                             : QString(title).remove('&') + "Menu");
    menus[title] = menu;
    return menu;
  };
  // The menus in their order, also when an entry of a later one comes first.
  for (const char* title : {"&Datei", "&Ziehungen", "&Tipps", "&Online", "&Hilfe"}) menuFor(title);
  for (const MenuEntry& entry : menuEntries()) {
    // The statistics entries follow importDrawsAction, so the submenu is made on the first of them
    // and ends up last in Ziehungen.
    QMenu* menu = menuFor(entry.menu);
    // The separator goes into Ziehungen just before updateDrawsAction, the first of its entries.
    if (QString(entry.objectName) == "updateDrawsAction") menuFor("&Ziehungen")->addSeparator();
    auto* action = menu->addAction(entry.text);
    action->setObjectName(entry.objectName);
    if (!entry.keys.isEmpty()) action->setShortcut(entry.keys);
    const auto command = entry.command;
    const std::string name = entry.objectName;
    if (entry.opensSomething) {
      connect(action, &QAction::triggered, this,
              [this, command, name] { runOpening(name, [this, command] { (form_.*command)(); }); });
    } else {
      connect(action, &QAction::triggered, this,
              [this, command] { runCommand([this, command] { (form_.*command)(); }); });
    }
    // Entries with an empty follows get no tie. The others are matched by name in
    // syncCommandControls, where the action takes the enabled and visible state of the command
    // control of that name.
    if (entry.follows[0] != '\0') followingActions_.push_back({action, entry.follows});
  }
  // "Über" and "Beenden" act on the window itself.
  auto* about = menuFor("&Hilfe")->addAction("Ü&ber …");
  about->setObjectName("aboutAction");
  connect(about, &QAction::triggered, this, [this] { showAbout(); });
  QMenu* file = menuFor("&Datei");
  file->addSeparator();
  auto* quit = file->addAction("&Beenden");
  quit->setObjectName("quitAction");
  quit->setShortcut(QKeySequence::Quit);
  // QuitRole lets a platform with its own place for quitting, such as the application menu on
  // macOS, move the action there.
  quit->setMenuRole(QAction::QuitRole);
  // close() goes through MainWindowView::closeEvent, which ignores it while a command runs and
  // otherwise records the window state and runs onClose.
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindowView::showAbout() {
  // The box carries the application title and the text of form_.aboutText(), with this window as
  // its parent; exec waits until the box is closed.
  const auto box =
      messageBoxFor(QtUserInteraction::Box::Kind::Message,
                    "Über " + qs(MainWindow::kApplicationTitle), qs(form_.aboutText()), this);
  box->setObjectName("aboutBox");
  box->exec();
}

}  // namespace lotto
