/*
 * Runs the program's main window: it reads the settings and prepares the data folder on first
 * show, then turns each user action into a call to a helper that gets references to the window's
 * parts, such as the tip grid, the draw on show, the scoring, the status bar and the services.
 * Most of these bundles carry callbacks back into the window, such as checkAllTips, so the helpers
 * can refresh the scoring after changing the draw or the tips. Two guard objects tidy up in their
 * destructors: TipChange records an undo step for the tips and updates the undo button, and
 * BackToShownDraw scores against the draw on show again. checkAllTips does nothing while
 * completeCheckEnabled is false.
 */
#include "app/main_window.h"

#include <bit>
#include <cmath>

#include "app/settings.h"
#include "draws/draw_days.h"
#include "draws/draw_display.h"
#include "draws/draw_entry.h"
#include "draws/draw_file.h"
#include "draws/draw_import.h"
#include "draws/navigation.h"
#include "evaluation/complete_check.h"
#include "evaluation/history_search.h"
#include "generator/lucky_number.h"
#include "online/basket.h"
#include "output/tip_sheet.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/german.h"
#include "platform/program_folders.h"
#include "prizes/ranks.h"
#include "prizes/tips.h"

namespace lotto {

namespace {

// "12 Tipps gespeichert: …/20261211.blt": how many tips, what was done, and the file's name.
std::string tipsDoneText(int count, const std::string& done, const std::string& path) {
  // Singular and plural differ, and each keeps its trailing space so the done word follows
  // directly.
  const std::string tips = count == 1 ? "1 Tipp " : std::to_string(count) + " Tipps ";
  const std::size_t slash = path.find_last_of('/');
  // Only the last path part is shown, after "…/"; a path without a slash is shown whole.
  const std::string name = slash == std::string::npos ? path : "…/" + path.substr(slash + 1);
  return tips + done + ": " + name;
}

}  // namespace

MainWindow::MainWindow(Services services, std::string programFile)
    : numberDialog(random, services.ui, services.clock, files.dataFolder),
      scriptChooser(services.ui, services.http, files.dataFolder, internetOptions.server),
      services_(services),
      programFile_(std::move(programFile)) {
  // Set here so the window starts in its idle state before onFirstShow reads anything.
  buttons.stopButton.visible = false;  // the stop button shows only while a download runs
  buttons.undoButton.enabled = false;  // nothing to take back yet
  internetOptions.operatorLink.caption = kOperatorAddress;
}

// The undo button is refreshed after step_ is released, so it reflects the step the guard just
// recorded.
MainWindow::TipChange::~TipChange() {
  step_.reset();  // the step is kept first, then the button shows it
  window_.buttons.undoButton.enabled = window_.tipUndo_.canUndo();
}

// Scores against the numbers of the shown record again and puts the shown date back, undoing any
// draw a generator run or group search scored against in the meantime.
MainWindow::BackToShownDraw::~BackToShownDraw() {
  window_.scoring.scoredDraw = drawNumbersOf(window_.drawOnShow.shownRecord);
  window_.drawOnShow.shownDate = window_.drawOnShow.shownRecord.date;
}

// ---- life cycle

void MainWindow::onFirstShow() {
  // These defaults hold when the settings cannot be read; runBudget is overwritten once the second
  // settings group has been read.
  files.soundName = "yippee.wav";
  state.runBudget = 100000;
  state.completeCheckEnabled = false;
  frame.scaledHeight = frame.height;
  state.generatorRunning = false;

  // The settings: the stored tips go through the cleaning rule while no check runs.
  SettingsStore& settings = services_.settings;
  try {
    // A missing or unreadable key is not an error here: the read calls below still run and leave
    // the defaults.
    settings.openKey(kSettingsKey);
  } catch (const AppError&) {
    // Without a readable key every value keeps its default.
  }
  readFirstSettingsGroup(*this, settings);
  // The check is turned on only between the two settings groups, so the first group's stored tips
  // are not checked while they load.
  state.completeCheckEnabled = true;
  readSecondSettingsGroup(*this, settings);
  // The setting counts thousands of runs, so a stored 250 gives a budget of 250000.
  state.runBudget = options.runBudgetThousands.value() * 1000;
  // With no proxy host the port field is filled with 80, so it is never left blank.
  if (internetOptions.proxyHost.text.empty()) internetOptions.proxyPort.text = "80";
  try {
    settings.closeKey();
  } catch (const AppError&) {
  }

  files.drawFileName = kDrawFileName;
  const ProgramFolders folders = programFoldersFor(programFile_, kHelpPageName);
  files.dataFolder = folders.data;
  files.programFolder = folders.program;
  try {
    // A failure is shown but does not stop start-up; the later steps then work with whatever the
    // folder holds.
    prepareDataFolder(folders, files.drawFileName);
  } catch (const AppError& failure) {
    services_.ui.showError("Der Datenordner " + files.dataFolder +
                           " konnte nicht eingerichtet werden: " + failure.what());
  }
  // Seeded from the high-resolution counter, so each start draws different random tips.
  random.seedFromCounter(services_.clock.highResolutionCounter());
  // A link label shows its address and opens it; a local page is a path.
  internetOptions.updateLink.caption = helpPagePath();
  // The working date starts at the statistics start and is then moved by the check and the
  // download below.
  state.workingDate = chartTab.statisticsStart.date();
  drawOnShow.chosenDate.setDate(services_.clock.today());
  checkTipsAgainstChosenDraw();
  showNumberFrequency();
  // The number selection dialog numberDialog exists with the window, so that it is there also
  // when a missing draw file has ended this sequence early.
  updateDrawsAtStart();
}

void MainWindow::onResize(int newWidth, int newHeight) {
  frame.width = newWidth;
  // An unchanged or non-positive height only records the new height; this also keeps a zero
  // scaledHeight out of the division below.
  if (newHeight == frame.scaledHeight || frame.scaledHeight <= 0 || newHeight <= 0) {
    frame.height = newHeight;
    return;
  }
  // Scales the tabs in proportion to the height. For example, going from 600 to 900 turns a
  // tabScale of 100 into 150, and that height becomes the base for the next resize.
  frame.tabScale = frame.tabScale * newHeight / frame.scaledHeight;
  frame.height = newHeight;
  frame.scaledHeight = newHeight;
}

void MainWindow::onClose() {
  // The settings are written only when the window closes, so changes made during a session are
  // kept only by this call.
  writeSettings(*this, services_.settings);
}

// ---- tip grid and links

void MainWindow::typeIntoTipField(int tip, int index, const std::string& text) {
  setTipField(tip, index, text);
  std::string& status = statusBar.panels[1];
  // If the text was not empty but the field stayed empty, setTipField rejected it, and the status
  // bar says why.
  if (!text.empty() && tips.text(tip, index).empty()) {
    // A pasted text is named by its beginning only.
    std::size_t cut = std::min<std::size_t>(text.size(), 12);
    // Steps back over UTF-8 continuation bytes. For "aääääää", byte 12 is the second half of the
    // sixth ä, so cut becomes 11 and the note shows "aääää…".
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
      --cut;  // never inside a UTF-8 character
    }
    const std::string named = cut < text.size() ? text.substr(0, cut) + "…" : text;
    status = "„" + named + "“ ist keine Zahl von 1 bis 45: Tipp " + std::to_string(tip) +
             ", Zahl " + std::to_string(index) + " bleibt leer.";
    // The note is remembered so a later valid entry clears only this note and not some other
    // message in the same panel.
    typingNote_ = status;
  } else if (!typingNote_.empty() && status == typingNote_) {
    status.clear();
    typingNote_.clear();
  }
}

void MainWindow::leaveTipField() {
  // Leaving a field checks all tips again, but only once the settings have finished loading.
  if (state.completeCheckEnabled) checkAllTips();
}

void MainWindow::openLink(const Label& link) {
  services_.shell.openDocument(link.caption);
}

void MainWindow::openHelpPage() {
  services_.shell.openDocument(helpPagePath());
}

std::string MainWindow::aboutText() const {
  std::string notice;
  try {
    // The notice about the draw data is read from the program folder; if it cannot be read, the
    // text names the file instead.
    notice = readWholeFile(files.programFolder + kDrawDataNotice);
  } catch (const AppError&) {
    notice = std::string("(siehe ") + kDrawDataNotice + ")";
  }
  return std::string(kApplicationTitle) + "\nVersion " + kProgramVersion +
         "\n\nDieses Programm ist freie Software: Sie dürfen es unter den Bedingungen der GNU "
         "General Public License, Version 3, weitergeben und verändern (Datei COPYING). Es wird "
         "ohne jede Gewährleistung bereitgestellt.\n\nDie Ziehungsdaten:\n" +
         notice;
}

void MainWindow::openProductPage() {
  services_.shell.openDocument(internetOptions.updateLink.caption);
}

// ---- evaluation

void MainWindow::checkTipsAgainstChosenDraw() {
  // Everything the check needs is passed by reference, so it updates the draw on show, the working
  // date and the scored draw in place, then calls back into checkAllTips.
  checkTipsForChosenDate({.drawFile = files.drawFilePath(),
                          .show = drawOnShow,
                          .workingDate = state.workingDate,
                          .scoredDraw = scoring.scoredDraw,
                          .statisticsStart = chartTab.statisticsStart,
                          .ui = services_.ui,
                          .completeCheck = [this] { checkAllTips(); }});
}

int MainWindow::checkAllTips() {
  if (!state.completeCheckEnabled) return 0;
  // Returns the best result of the check, and 0 while the check is off; the prize tooltips and
  // summary are rebuilt after each check.
  const int best =
      runCompleteCheck(tips, scoring, services_.sound, files.programFolder + files.soundName);
  showPrizeRanks();
  return best;
}

void MainWindow::showChances() {
  {
    // The busy cursor lives only during the computation, so it is gone before the message or the
    // modal page appears.
    BusyCursor busy(services_.ui);
    fillChancePage(chancePage, tips, readDrawFile(files.drawFilePath()),
                   chartTab.statisticsStart.date());
  }
  // With no tip to compute, the page is not shown; instead a message lists why each tip was left
  // out.
  if (chancePage.tipsTaken.empty()) {
    std::string text = "Es gibt keinen gültigen Tipp, dessen Chancen sich berechnen ließen.";
    for (const std::string& left : chancePage.leftOut) text += "\n" + left;
    services_.ui.showMessage(text);
    return;
  }
  services_.ui.showModal(chancePage);
}

void MainWindow::showPrizeRanks() {
  // The tips were scored against the draw on show: its date decides the rules.
  const bool onShow = drawNumbersOf(drawOnShow.shownRecord) == scoring.scoredDraw &&
                      !drawProblem(scoring.scoredDraw);
  const std::optional<std::uint64_t> draw =
      onShow ? maskOfTip({scoring.scoredDraw[1], scoring.scoredDraw[2], scoring.scoredDraw[3],
                          scoring.scoredDraw[4], scoring.scoredDraw[5], scoring.scoredDraw[6]})
             : std::nullopt;
  const PrizeRules rules = rulesOfDate(drawOnShow.shownRecord.date);
  std::optional<int> best;  // the best rank of the scored tips
  std::vector<int> bestTips;
  bool anyScored = false;
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    Label& hits = tips.row(tip).hitLabel;
    hits.toolTip.clear();
    const std::optional<std::uint64_t> mask = tipMask(tip);
    // A tip is scored only if all its fields are numbers and its hit label has a caption from the
    // check.
    if (!draw || !mask || hits.caption.empty()) continue;
    // The number of hits is the count of set bits the tip's mask shares with the draw's mask.
    const int right = std::popcount(*mask & *draw);
    const bool zusatzzahl = (*mask & bitOf(scoring.scoredDraw[7])) != 0;
    hits.toolTip = prizeText(drawOnShow.shownRecord.date, right, zusatzzahl);
    anyScored = true;
    const std::optional<int> rank = prizeRank(rules, right, zusatzzahl);
    if (!rank) continue;
    // A lower rank number counts as a better prize. A new best starts a fresh list and ties are
    // added to it, so tips 3 and 7 at the same best rank give "(Tipps 3, 7)".
    if (!best || *rank < *best) {
      best = rank;
      bestTips.clear();
    }
    if (*rank == *best) bestTips.push_back(tip);
  }
  // The summary under the grid: the best prize of the tips in the draw on show.
  if (!anyScored) {
    prizeSummary.caption.clear();
  } else if (!best) {
    prizeSummary.caption = "Kein Gewinn in der Ziehung vom " + formatDrawDate(drawOnShow.shownRecord.date);
  } else {
    std::string which;
    for (const int tip : bestTips) which += (which.empty() ? "" : ", ") + std::to_string(tip);
    prizeSummary.caption = "Bester Gewinn in der Ziehung vom " +
                           formatDrawDate(drawOnShow.shownRecord.date) + ": " +
                           std::string(rankLabel(rules, best)) +
                           (bestTips.size() == 1 ? " (Tipp " : " (Tipps ") + which + ")";
  }
}

// Any field that is not an integer gives no mask, so a half-filled tip is never scored.
std::optional<std::uint64_t> MainWindow::tipMask(int tip) const {
  Tip numbers{};
  for (int index = 1; index <= TipGrid::kNumbers; ++index) {
    const auto value = tryToInteger(tips.text(tip, index));
    if (!value) return std::nullopt;
    numbers[static_cast<std::size_t>(index - 1)] = *value;
  }
  return maskOfTip(numbers);
}

// Takes the prize rules that applied on the given date, so the same hits can be named differently
// for older draws.
std::string MainWindow::prizeText(double date, int hits, bool zusatzzahlHit) {
  const PrizeRules rules = rulesOfDate(date);
  return std::string(rankLabel(rules, prizeRank(rules, hits, zusatzzahlHit)));
}

// ---- tip generation

GeneratorParts MainWindow::generatorParts() {
  // The bundle holds references to the window's members and callbacks that capture this, so it
  // must not outlive the window.
  return {.drawFile = files.drawFilePath(),
          .options = options,
          .tips = tips,
          .scoring = scoring,
          .show = drawOnShow,
          .chartTab = chartTab,
          .workingDate = state.workingDate,
          .completeCheckEnabled = state.completeCheckEnabled,
          .generatorRunning = state.generatorRunning,
          .runBudget = state.runBudget,
          .status = statusBar.panels[1],
          .progress = statusBar.progress,
          .activePage = frame.activePage,
          .random = random,
          .dialog = numberDialog,
          .ui = services_.ui,
          .commands = {.checkTipsAgainstChosenDraw = [this] { checkTipsAgainstChosenDraw(); },
                       .showEarlierDraw = [this] { showEarlierDraw(); },
                       .showLaterDraw = [this] { showLaterDraw(); },
                       .clearUnmarkedTips = [this] { clearUnmarkedTips(); },
                       .checkAllTips = [this] { return checkAllTips(); },
                       .showOverdueNumbers = [this] { showOverdueNumbers(); },
                       .showPairs = [this] { showPairs(); },
                       .showTriples = [this] { showTriples(); },
                       .showQuadruples = [this] { showQuadruples(); },
                       .showNumberFrequency = [this] { showNumberFrequency(); }}};
}

void MainWindow::clearUnmarkedTips() {
  // The guard's destructor runs after the clearing and records it as an undo step.
  const TipChange change(*this);
  tips.clearUnmarked();
}

void MainWindow::undoTips() {
  // Undo is not wrapped in a TipChange, so it is not itself recorded; the button is set here
  // directly instead.
  if (!tipUndo_.undo(tips)) {
    statusBar.panels[1] = "Nichts rückgängig zu machen";
    return;
  }
  buttons.undoButton.enabled = tipUndo_.canUndo();
  statusBar.panels[1] = "Tipps wiederhergestellt";
  // The restored tips are scored against the current draw again.
  checkAllTips();
}

void MainWindow::generateTips() {
  // Declared before back, so it is destroyed last: the scored draw is restored first, then the
  // undo step is recorded and the button updated.
  const TipChange change(*this);
  const BackToShownDraw back(*this);
  runGenerator(generatorParts(), lastRun);
}

void MainWindow::setLuckyNumber() {
  enterLuckyNumber({.random = random,
                    .status = statusBar.panels[1],
                    .ui = services_.ui,
                    .clock = services_.clock,
                    .runGenerator = [this] { generateTips(); }});
}

void MainWindow::editTip(int tip) {
  const TipChange change(*this);
  numberDialog.editTip(tips, tip);
}

// ---- tip files and printing

TipFileParts MainWindow::tipFileParts() {
  return {.tips = tips,
          .drawOnShow = drawOnShow.shownDate,
          .home = files.dataFolder,
          .ui = services_.ui,
          .clock = services_.clock};
}

void MainWindow::saveTips() {
  // The status changes only when the dialog returns a result; saved->exported chooses the done
  // word.
  if (const auto saved = saveTipsWithDialog(tipFileParts())) {
    statusBar.panels[1] = tipsDoneText(tips.filledTipCount(),
                                       saved->exported ? "exportiert" : "gespeichert", saved->path);
  }
}

void MainWindow::loadTips() {
  const TipChange change(*this);
  // The callback lets the load clear unmarked tips, and this whole change is one undo step.
  const auto loaded = loadTipsWithDialog(tipFileParts(), [this] { clearUnmarkedTips(); });
  // Runs whether or not a file was loaded, so the hit labels match the tips now in the grid.
  checkTipsAgainstChosenDraw();
  if (loaded) statusBar.panels[1] = tipsDoneText(tips.filledTipCount(), "geladen", *loaded);
}

void MainWindow::saveTipsForNextDraw() {
  // Saves without a dialog, under a path the helper chooses from the draw on show and the clock.
  const std::string path = saveTipsAutomatically(tipFileParts());
  statusBar.panels[1] = tipsDoneText(tips.filledTipCount(), "gespeichert", path);
}

void MainWindow::printTipSheet() {
  const std::string path = showTipSheet(tips, drawOnShow.shownDate, services_.clock.today(),
                                        files.dataFolder, services_.shell);
  statusBar.panels[1] = tipsDoneText(tips.filledTipCount(), "zum Drucken geöffnet", path);
}

void MainWindow::printOnSlip() {
  const int count = tips.filledTipCount();
  const std::string onSlip = count == 1 ? "1 Tipp" : std::to_string(count) + " Tipps";
  // Each of the three outcomes of the slip print sets its own status text.
  switch (printSlip({.tips = tips,
                     .settings = slipSettings,
                     .printing = slipPrinting,
                     .picturePath = files.programFolder + kSlipPictureName,
                     .ui = services_.ui,
                     .clock = services_.clock,
                     .report = services_.report})) {
    case ReportOutcome::Printed:
      statusBar.panels[1] = onSlip + " auf den Lottoschein gedruckt";
      break;
    case ReportOutcome::SavedAsPdf:
      statusBar.panels[1] = "Lottoschein mit " + onSlip + " als PDF gespeichert";
      break;
    case ReportOutcome::Closed:
      statusBar.panels[1] = "Lottoschein nicht gedruckt";
      break;
  }
}

void MainWindow::searchHistoryForTips() {
  searchTipsInHistory({.drawFile = files.drawFilePath(),
                       .tips = tips,
                       .show = drawOnShow,
                       .scoring = scoring,
                       .chartTab = chartTab,
                       .workingDate = state.workingDate,
                       .ui = services_.ui,
                       .completeCheck = [this] { checkAllTips(); },
                       .prizeOf = prizeText});
}

// ---- online play

void MainWindow::sendToBasket() {
  // The tip count comes from the options, not from the filled tips in the grid.
  handOverToBasket({.tips = tips,
                    .tipCount = options.tipCount.value(),
                    .server = internetOptions.server,
                    .proxyHost = internetOptions.proxyHost,
                    .proxyPort = internetOptions.proxyPort,
                    .home = files.dataFolder,
                    .status = statusBar.panels[1],
                    .http = services_.http,
                    .shell = services_.shell});
}

void MainWindow::startClickScript() {
  // The click script gets a callback that saves the tips first without a dialog and returns the
  // saved path.
  runClickScript({.saveTips = [this] { return saveTipsAutomatically(tipFileParts()); },
                  .tips = tips,
                  .slip = slipSettings,
                  .chooser = scriptChooser,
                  .home = files.dataFolder,
                  .programFolder = files.programFolder,
                  .settings = services_.settings,
                  .ui = services_.ui,
                  .shell = services_.shell,
                  .clock = services_.clock});
}

// ---- draw history

DownloadParts MainWindow::downloadParts() {
  // The download writes its state into the update, download and stop buttons, panel 0 of the
  // status bar and the progress bar.
  return {.drawFile = files.drawFilePath(),
          .server = internetOptions.server,
          .proxyHost = internetOptions.proxyHost,
          .proxyPort = internetOptions.proxyPort,
          .show = drawOnShow,
          .workingDate = state.workingDate,
          .updateButton = buttons.updateButton,
          .downloadButton = buttons.downloadButton,
          .stopButton = buttons.stopButton,
          .status = statusBar.panels[0],
          .progress = statusBar.progress,
          .run = download,
          .ui = services_.ui,
          .http = services_.http,
          .clock = services_.clock};
}

void MainWindow::updateDraws() {
  BusyCursor busy(services_.ui);
  downloadDraws(downloadParts());
  // The date asked for lies after the newest stored draw: the check shows the newest.
  checkTipsAgainstChosenDraw();
  // The result of the check is narrowed to one byte; it is 0 while the check is off.
  scoring.hits = static_cast<std::uint8_t>(checkAllTips());
}

void MainWindow::updateDrawsAtStart() {
  // At start-up a failed download is collected here and shown only as a status line, not as an
  // error dialog.
  QuietFailure failure;
  {
    BusyCursor busy(services_.ui);
    DownloadParts parts = downloadParts();
    parts.quietFailure = &failure;
    try {
      downloadDraws(parts);
    } catch (const AppError& error) {
      // A thrown error ends up in the same status line, marked as not a connection failure.
      failure = {error.what(), false};
    }
  }
  checkTipsAgainstChosenDraw();
  scoring.hits = static_cast<std::uint8_t>(checkAllTips());
  if (failure.text.empty()) return;
  std::string text;
  if (failure.noConnection) {
    text = "Keine Verbindung zum Ziehungsserver";
  } else {
    // Only the first line of a longer message is shown.
    text = "Ziehungen nicht aktualisiert: " + failure.text.substr(0, failure.text.find('\n'));
  }
  const double today = roundToDay(services_.clock.today());
  const double newest = drawOnShow.shownDate;
  // The age is added only if a draw is on show and the newest draw is older than the last draw day
  // up to yesterday. For example, 15 days give "2 Wochen", 10 days give "1 Woche" and 5 days give
  // "5 Tagen".
  if (drawOnShow.shownPosition >= 0 && newest < lastDrawDayOnOrBefore(today - 1)) {
    const auto days = static_cast<long>(today - std::floor(newest));
    const long weeks = days / 7;
    const std::string age = weeks >= 2   ? std::to_string(weeks) + " Wochen"
                            : weeks == 1 ? "1 Woche"
                                         : std::to_string(days) + " Tagen";
    text += " – Ziehungen bis " + formatDrawDate(newest) + ", seit " + age + " nicht aktualisiert";
  }
  statusBar.panels[1] = text;
}

void MainWindow::typeInDraw() {
  enterDraw(files.drawFilePath(), state.workingDate, drawOnShow.chosenDate, services_.ui,
            services_.clock);
  checkTipsAgainstChosenDraw();
}

void MainWindow::removeShownDraw() {
  // Every draw of the shown date is removed; the check then moves the display to a draw that is
  // still stored.
  removeDrawsOf(files.drawFilePath(), drawOnShow.shownDate, services_.ui);
  checkTipsAgainstChosenDraw();
}

void MainWindow::importDrawsFromFile() {
  const auto report = importDrawsWithDialog(files.drawFilePath(), state.workingDate,
                                            drawOnShow.chosenDate, services_.ui, services_.clock);
  // A cancelled import shows nothing and leaves the display as it was.
  if (!report) return;
  checkTipsAgainstChosenDraw();
  services_.ui.showMessage(importReportText(*report));
}

// ---- navigation

void MainWindow::showEarlierDraw() {
  // Moves through the draws that pass the day filter and rescores through the callback.
  showDrawBefore(files.drawFilePath(), dayFilter, drawOnShow, scoring.scoredDraw,
                 [this] { checkAllTips(); });
}

void MainWindow::showLaterDraw() {
  showDrawAfter(files.drawFilePath(), dayFilter, drawOnShow, scoring.scoredDraw,
                [this] { checkAllTips(); });
}

// ---- statistics

StatisticParts MainWindow::statisticParts() {
  return {.drawFile = files.drawFilePath(),
          .days = dayFilter,
          .chartTab = chartTab,
          .workingDate = state.workingDate,
          .ui = services_.ui};
}

void MainWindow::showNumberFrequency() {
  numberFrequency(statisticParts());
}

void MainWindow::showQuersummeDistribution() {
  quersummeDistribution(statisticParts());
}

void MainWindow::groupSearch(int groupSize) {
  neighbourGroupSearch(statisticParts(), groupSize, scoring);
  // The chart page is brought forward so the result of the search is visible.
  frame.activePage = MainPage::Chart;
}

void MainWindow::showPairs() {
  // The group search changes the scoring, and the guard scores the shown draw again afterwards;
  // showTriples and showQuadruples below do the same with groups of 3 and 4.
  const BackToShownDraw back(*this);
  groupSearch(2);
}
void MainWindow::showTriples() {
  const BackToShownDraw back(*this);
  groupSearch(3);
}
void MainWindow::showQuadruples() {
  const BackToShownDraw back(*this);
  groupSearch(4);
}

void MainWindow::showOverdueNumbers() {
  overdueNumbers(statisticParts());
  frame.activePage = MainPage::Chart;
}

void MainWindow::showTipDistribution() {
  // Takes its numbers from the tip grid, not from the draw file, and then brings the chart page
  // forward.
  tipDistribution(tips, chartTab.chart, services_.ui);
  frame.activePage = MainPage::Chart;
}

}  // namespace lotto
