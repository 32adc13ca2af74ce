/*
 * Builds the "Lottotipp" tab: the draw bar, one TipRowView per tip, the prize summary, the command
 * buttons, the day filter and the banners. Every button runs a MainWindow command through the
 * frame's runner. syncFromModel copies the form's state into the rows, labels and option controls
 * under syncing_. eventFilter turns a left click on either banner into opening the product page.
 */
#include "qt/tips_tab_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include "qt/tip_row_view.h"
#include "qt/vertical_label.h"
#include "qt/widget_sync.h"
#include "ui_tipstab.h"

namespace lotto {

TipsTabView::TipsTabView(MainWindow& form, CommandRunner runCommand, QWidget* parent)
    : TabView(form, std::move(runCommand), parent), ui_(std::make_unique<Ui::TipsTabForm>()) {
  ui_->setupUi(this);
  // The icons come from the desktop's style, so they follow the platform's look.
  const std::pair<QToolButton*, QStyle::StandardPixmap> icons[] = {
      {ui_->downloadButton, QStyle::SP_BrowserReload},
      {ui_->earlierDrawButton, QStyle::SP_ArrowLeft},
      {ui_->laterDrawButton, QStyle::SP_ArrowRight},
      {ui_->clearTipsButton, QStyle::SP_DialogDiscardButton},
      {ui_->undoButton, QStyle::SP_ArrowBack},
      {ui_->saveTipsButton, QStyle::SP_DialogSaveButton},
      {ui_->loadTipsButton, QStyle::SP_DialogOpenButton},
      {ui_->luckyNumberButton, QStyle::SP_DialogHelpButton},
  };
  for (const auto& [button, pixmap] : icons) button->setIcon(style()->standardIcon(pixmap));
  reserveWidthFor(ui_->drawBarText, {widestDrawText()});
  // The six highest numbers, 40 to 45, give the widest Quersumme text the bar can show.
  reserveWidthFor(ui_->drawBarQuersumme, {qs(quersummeText({0, 40, 41, 42, 43, 44, 45, 0, 0}))});

  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    // The rows are children of the tab, so Qt deletes them and rows_ only points at them. Each row
    // shares the runner, so its commands refresh the whole window.
    auto* row = new TipRowView(tip, form_, runner(), this);
    ui_->tipRows->addWidget(row);
    rows_.push_back(row);
  }
  // The summary sits below the twelve rows in the same layout and never renders HTML.
  prizeSummary_ = new QLabel(this);
  prizeSummary_->setObjectName("prizeSummary");
  prizeSummary_->setTextFormat(Qt::PlainText);
  ui_->tipRows->addWidget(prizeSummary_);

  runOnClick(ui_->downloadButton, &MainWindow::updateDraws);
  runOnClick(ui_->earlierDrawButton, &MainWindow::showEarlierDraw);
  runOnClick(ui_->laterDrawButton, &MainWindow::showLaterDraw);
  runOnClick(ui_->clearTipsButton, &MainWindow::clearUnmarkedTips);
  runOnClick(ui_->undoButton, &MainWindow::undoTips);
  runOnClick(ui_->saveTipsButton, &MainWindow::saveTips);
  runOnClick(ui_->loadTipsButton, &MainWindow::loadTips);
  runOnClick(ui_->searchHistoryButton, &MainWindow::searchHistoryForTips);
  runOnClick(ui_->tipDistributionButton, &MainWindow::showTipDistribution);
  runOnClick(ui_->tipSheetButton, &MainWindow::printTipSheet);
  runOnClick(ui_->slipButton, &MainWindow::printOnSlip);
  // The button's object name is the repeat-guard name, so each opening button is guarded on its
  // own.
  runOpeningOnClick(ui_->clickScriptButton, &MainWindow::startClickScript);
  runOnClick(ui_->generateButton, &MainWindow::generateTips);
  runOnClick(ui_->luckyNumberButton, &MainWindow::setLuckyNumber);
  runOpeningOnClick(ui_->basketButton, &MainWindow::sendToBasket);

  // The day filter is written straight into the form without running a command, so nothing is
  // redrawn until the next command.
  connect(ui_->sundayDraws, &QCheckBox::toggled, this, [this](bool checked) {
    if (!syncing_) form_.dayFilter.sundayDraws.checked = checked;
  });
  connect(ui_->wednesdayDraws, &QCheckBox::toggled, this, [this](bool checked) {
    if (!syncing_) form_.dayFilter.wednesdayDraws.checked = checked;
  });
  for (QWidget* banner :
       {static_cast<QWidget*>(ui_->leftBanner), static_cast<QWidget*>(ui_->rightBanner)}) {
    // A click on the banner around a label is caught in eventFilter. The label itself accepts its
    // release and emits clicked, so one click opens the page once.
    banner->installEventFilter(this);
  }
  for (VerticalLabel* label : {ui_->leftBannerText, ui_->rightBannerText}) {
    connect(label, &VerticalLabel::clicked, this,
            [this] { runOpening("productPage", [this] { form_.openProductPage(); }); });
  }
  // The option controls receive the same syncing_ flag, so they ignore their signals while this
  // tab syncs.
  options_.bind(*this, *this, form_, syncing_);
}

TipsTabView::~TipsTabView() = default;

void TipsTabView::syncFromModel() {
  syncing_ = true;
  // Each row has its own syncing_ flag and guards its own fields.
  for (TipRowView* row : rows_) row->syncFromModel();
  setTextIfChanged(ui_->drawBarText, form_.drawOnShow.drawBarText.caption);
  setTextIfChanged(ui_->drawBarQuersumme, form_.drawOnShow.drawBarQuersumme.caption);
  setTextIfChanged(prizeSummary_, form_.prizeSummary.caption);
  ui_->sundayDraws->setChecked(form_.dayFilter.sundayDraws.checked);
  ui_->wednesdayDraws->setChecked(form_.dayFilter.wednesdayDraws.checked);
  options_.syncFromModel();
  syncing_ = false;
}

bool TipsTabView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      (watched == ui_->leftBanner || watched == ui_->rightBanner)) {
    runOpening("productPage", [this] { form_.openProductPage(); });
    return true;
  }
  // Every other event goes to the base class unchanged.
  return TabView::eventFilter(watched, event);
}

}  // namespace lotto
