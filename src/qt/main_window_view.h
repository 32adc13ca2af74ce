#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "qt/repeat_guard.h"

class QAction;
class QLayout;
class ScaledStyle;

namespace Ui {
class MainWindowForm;
}

namespace lotto {

class CommandGuard;
class QtUserInteraction;
class TabView;

// The frame of the main window: the tabs (one view each), the menu, the status bar, the
// scaling of the tab area and the one way every command runs. It copies the state of the
// headless MainWindow into the widgets after every command and holds no rule of the
// program.
class MainWindowView : public QMainWindow {
  Q_OBJECT

 public:
  MainWindowView(MainWindow& form, QtUserInteraction& ui, QWidget* parent = nullptr);
  ~MainWindowView() override;

  // Copies the state of the headless window into the widgets.
  void syncFromModel();
  // Runs a command of the headless window, shows what escapes it in an error box and
  // shows the state it leaves. While a command runs no other one starts: the window takes
  // no input but the stop button's.
  void runCommand(const std::function<void()>& command);
  // A command that opens a page or starts a program, under its name: once for a double
  // click (RepeatGuard).
  void runOpening(const std::string& name, const std::function<void()>& command);
  bool commandRunning() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What the tab area's scale changes, as designed.
  struct ScaledWidget {
    QWidget* widget;
    qreal pointSize;
    QSize minimumSize;
    QSize maximumSize;
    QSize iconSize;  // invalid for a widget without an icon
  };
  struct ScaledLayout {
    QLayout* layout;
    QMargins margins;
    int horizontalSpacing;  // -1: the style's spacing, which the scaled style scales
    int verticalSpacing;
  };

  void addTabs();
  void addStatusPanels();
  void addMenus();  // main_menu.cpp
  void showAbout();
  void noteWindowState();
  void rememberDesignedSizes();
  // Draws the tab area at the window's scale, or at the largest scale below it at which
  // every tab fits the window.
  void applyScale();
  void setTabAreaScale(double scale);
  void syncCommandControls();
  void showProgress(const ProgressBar& bar);

  std::unique_ptr<Ui::MainWindowForm> ui_;
  MainWindow& form_;
  QtUserInteraction& interaction_;
  CommandGuard* guard_;
  RepeatGuard repeats_;
  // The menu actions that follow a button's state, with the button's name.
  std::vector<std::pair<QAction*, std::string>> followingActions_;
  std::vector<TabView*> tabs_;
  std::vector<ScaledWidget> scaled_;
  std::vector<ScaledLayout> scaledLayouts_;
  std::unique_ptr<ScaledStyle> tabStyle_;
  QSize designedTabsMinimum_;  // the smallest tab area at scale 1
  double appliedScale_ = 1.0;
  bool syncing_ = false;
  bool shown_ = false;
};

}  // namespace lotto
