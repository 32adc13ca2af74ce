#include "qt/main_window_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>

#include "qt/chart_tab_view.h"
#include "qt/command_guard.h"
#include "qt/command_runner.h"
#include "qt/draws_tab_view.h"
#include "qt/internet_tab_view.h"
#include "qt/options_tab_view.h"
#include "qt/qt_platform.h"
#include "qt/scaled_style.h"
#include "qt/tips_tab_view.h"
#include "qt/widget_sync.h"
#include "ui_mainwindow.h"

namespace lotto {

MainWindowView::MainWindowView(MainWindow& form, QtUserInteraction& interaction, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::MainWindowForm>()),
      form_(form),
      interaction_(interaction),
      guard_(new CommandGuard(this)),
      tabStyle_(std::make_unique<ScaledStyle>()) {
  ui_->setupUi(this);
  resize(WindowFrame::kDesignedWidth, WindowFrame::kDesignedHeight);
  addTabs();
  addStatusPanels();
  // Ctrl+Z of the menu takes the tips back; in a tip field with typing to undo, the field
  // takes it first (TipRowView lets it through only then).
  addMenus();
  rememberDesignedSizes();

  interaction_.attach(
      this, [this] { syncFromModel(); },
      [this] {
        syncFromModel();
        repaint();
      });
  syncFromModel();
}

MainWindowView::~MainWindowView() {
  // The tab area goes before the style its widgets use.
  delete ui_->tabs;
}

void MainWindowView::addTabs() {
  const CommandRunner run{
      .command = [this](const std::function<void()>& command) { runCommand(command); },
      .opening = [this](const std::string& name,
                        const std::function<void()>& command) { runOpening(name, command); }};
  auto* draws = new DrawsTabView(form_, run, ui_->tabs);
  // In the order of MainPage.
  tabs_ = {new TipsTabView(form_, run, ui_->tabs), new OptionsTabView(form_, run, ui_->tabs),
           new ChartTabView(form_, run, interaction_, ui_->tabs), draws,
           new InternetTabView(form_, run, ui_->tabs)};
  for (TabView* tab : tabs_) ui_->tabs->addTab(tab, tab->windowTitle());
  connect(ui_->tabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (!syncing_) form_.frame.activePage = static_cast<MainPage>(index);
  });
  // The stop button acts while the update run waits for the server: it is the one
  // control that does not start a command of its own.
  guard_->allow(draws->stopButton());
  connect(draws->stopButton(), &QAbstractButton::clicked, this, [this] {
    form_.stopUpdate();
    syncFromModel();
  });
}

void MainWindowView::addStatusPanels() {
  // The status bar's two panels: the draw request state and the generator's progress.
  auto* panel0 = new QLabel(this);
  panel0->setObjectName("drawRequestStatus");
  panel0->setMinimumWidth(150);
  auto* panel1 = new QLabel(this);
  panel1->setObjectName("progressStatus");
  panel1->setMinimumWidth(50);
  // What the panels say can carry outside text (a typed text, a server's words): plain text.
  panel0->setTextFormat(Qt::PlainText);
  panel1->setTextFormat(Qt::PlainText);
  ui_->statusBar->addWidget(panel0);
  ui_->statusBar->addWidget(panel1, 1);
  // How far a download or a generator run is; shown only while one runs.
  auto* progress = new QProgressBar(this);
  progress->setObjectName("progressBar");
  progress->setAccessibleName("Fortschritt");
  progress->setMaximumWidth(160);
  progress->setMaximumHeight(16);
  progress->setTextVisible(true);
  progress->hide();
  ui_->statusBar->addPermanentWidget(progress);
}

void MainWindowView::rememberDesignedSizes() {
  ensurePolished();
  QList<QWidget*> widgets = ui_->tabs->findChildren<QWidget*>();
  widgets.prepend(ui_->tabs);
  for (QWidget* widget : widgets) {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    scaled_.push_back({widget, widget->font().pointSizeF(), widget->minimumSize(),
                       widget->maximumSize(), button != nullptr ? button->iconSize() : QSize()});
  }
  for (QLayout* layout : ui_->tabs->findChildren<QLayout*>()) {
    ScaledLayout entry{layout, layout->contentsMargins(), layout->spacing(), layout->spacing()};
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      entry.horizontalSpacing = grid->horizontalSpacing();
      entry.verticalSpacing = grid->verticalSpacing();
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
      entry.horizontalSpacing = form->horizontalSpacing();
      entry.verticalSpacing = form->verticalSpacing();
    }
    scaledLayouts_.push_back(entry);
  }
  for (QWidget* widget : widgets) widget->setStyle(tabStyle_.get());
  // The smallest window is the one in which every tab fits at scale 1; the window never
  // asks for more, whatever the scale, so that it resizes to any size at or above it in
  // one step.
  designedTabsMinimum_ = ui_->tabs->minimumSizeHint();
  setMinimumSize(minimumSizeHint());
}

void MainWindowView::applyScale() {
  // The largest scale at which the tab area's smallest size fits the room, estimated from
  // the size at scale 1 and then measured: the fonts do not grow exactly in step.
  const QSize room = ui_->tabs->parentWidget()->contentsRect().size();
  double scale =
      std::min({form_.frame.tabScale,
                static_cast<double>(room.width()) / std::max(1, designedTabsMinimum_.width()),
                static_cast<double>(room.height()) / std::max(1, designedTabsMinimum_.height())});
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (scale != appliedScale_) setTabAreaScale(scale);
    const QSize needed = ui_->tabs->minimumSizeHint();
    if (needed.width() <= room.width() && needed.height() <= room.height()) return;
    scale *= 0.995 * std::min(static_cast<double>(room.width()) / needed.width(),
                              static_cast<double>(room.height()) / needed.height());
  }
}

void MainWindowView::setTabAreaScale(double scale) {
  appliedScale_ = scale;
  const auto length = [scale](int value) {
    return value >= QWIDGETSIZE_MAX || value <= 0 ? value
                                                  : static_cast<int>(std::lround(value * scale));
  };
  const auto size = [&length](QSize designed) {
    return QSize(length(designed.width()), length(designed.height()));
  };
  tabStyle_->setScale(scale);
  for (const ScaledWidget& entry : scaled_) {
    QFont font = entry.widget->font();
    if (entry.pointSize > 0) font.setPointSizeF(entry.pointSize * scale);
    entry.widget->setFont(font);
    entry.widget->setMinimumSize(size(entry.minimumSize));
    entry.widget->setMaximumSize(size(entry.maximumSize));
    if (entry.iconSize.isValid()) {
      static_cast<QAbstractButton*>(entry.widget)->setIconSize(size(entry.iconSize));
    }
    // The style's lengths have changed: check boxes, frames and margins are measured anew.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(entry.widget, &styleChange);
  }
  for (const ScaledLayout& entry : scaledLayouts_) {
    const QMargins& m = entry.margins;
    entry.layout->setContentsMargins(length(m.left()), length(m.top()), length(m.right()),
                                     length(m.bottom()));
    if (auto* grid = qobject_cast<QGridLayout*>(entry.layout)) {
      grid->setHorizontalSpacing(length(entry.horizontalSpacing));
      grid->setVerticalSpacing(length(entry.verticalSpacing));
    } else if (auto* form = qobject_cast<QFormLayout*>(entry.layout)) {
      form->setHorizontalSpacing(length(entry.horizontalSpacing));
      form->setVerticalSpacing(length(entry.verticalSpacing));
    } else if (entry.horizontalSpacing >= 0) {
      entry.layout->setSpacing(length(entry.horizontalSpacing));
    }
    entry.layout->invalidate();
  }
}

void MainWindowView::showProgress(const ProgressBar& bar) {
  auto* widget = findChild<QProgressBar*>("progressBar");
  // The bar works in whole thousandths, so that a budget past the int range still shows.
  constexpr int kSteps = 1000;
  const int value = bar.maximum > 0
                        ? static_cast<int>(std::clamp<std::int64_t>(bar.position, 0, bar.maximum) *
                                           kSteps / bar.maximum)
                        : 0;
  if (widget->maximum() != kSteps) widget->setRange(0, kSteps);
  if (widget->value() != value) widget->setValue(value);
  if (widget->isHidden() == bar.visible) widget->setVisible(bar.visible);
}

void MainWindowView::runCommand(const std::function<void()>& command) {
  if (guard_->running()) return;
  runShowingFailures(interaction_, [this, &command] { guard_->run(command); });
  syncFromModel();
}

void MainWindowView::runOpening(const std::string& name, const std::function<void()>& command) {
  if (!repeats_.allows(name)) return;  // the second click of a double click
  runCommand(command);
  repeats_.ended(name);
}

bool MainWindowView::commandRunning() const {
  return guard_->running();
}

// Every command control of the window, found by its name on whichever tab it stands.
void MainWindowView::syncCommandControls() {
  const auto controls = form_.buttons.commandControls();
  for (const auto& [action, follows] : followingActions_) {
    for (const auto& [name, control] : controls) {
      if (name != follows) continue;
      action->setEnabled(control->enabled);
      action->setVisible(control->visible);
    }
  }
  for (const auto& [name, control] : controls) {
    const QString objectName = qs(name);
    if (auto* widget = findChild<QWidget*>(objectName)) {
      widget->setEnabled(control->enabled);
      widget->setVisible(control->visible);
    } else if (auto* action = findChild<QAction*>(objectName)) {
      action->setEnabled(control->enabled);
      action->setVisible(control->visible);
    }
  }
}

void MainWindowView::syncFromModel() {
  syncing_ = true;
  if (windowTitle() != qs(form_.frame.caption)) setWindowTitle(qs(form_.frame.caption));
  for (TabView* tab : tabs_) tab->syncFromModel();
  syncCommandControls();
  if (isVisible()) applyScale();
  setTextIfChanged(findChild<QLabel*>("drawRequestStatus"), form_.statusBar.panels[0]);
  setTextIfChanged(findChild<QLabel*>("progressStatus"), form_.statusBar.panels[1]);
  showProgress(form_.statusBar.progress);
  if (form_.frame.windowState == WindowFrame::State::Normal && windowState() == Qt::WindowNoState &&
      size() != QSize(form_.frame.width, form_.frame.height)) {
    resize(form_.frame.width, form_.frame.height);
  }
  ui_->tabs->setCurrentIndex(static_cast<int>(form_.frame.activePage));
  syncing_ = false;
}

void MainWindowView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  form_.onResize(width(), height());
  applyScale();
  runCommand([this] { form_.onFirstShow(); });
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  if (guard_->running()) {
    event->ignore();  // not while a command runs; the user closes it again afterwards
    return;
  }
  noteWindowState();
  runCommand([this] { form_.onClose(); });
  QMainWindow::closeEvent(event);
}

void MainWindowView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) noteWindowState();
  QMainWindow::changeEvent(event);
}

void MainWindowView::noteWindowState() {
  if (isMinimized()) {
    form_.frame.windowState = WindowFrame::State::Minimized;
  } else if (isMaximized() || isFullScreen()) {
    form_.frame.windowState = WindowFrame::State::Maximized;
  } else {
    form_.frame.windowState = WindowFrame::State::Normal;
  }
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  form_.onResize(width(), height());
  if (isVisible()) applyScale();
}

}  // namespace lotto
