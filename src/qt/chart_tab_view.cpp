/*
 * Connects the chart tab's widgets to the main window's model. Its buttons run MainWindow's chart
 * commands, and the date edit writes the statistics start back to the model. syncFromModel pushes
 * the model's date and chart series into the widgets. The syncing_ flag it sets keeps the
 * dateChanged signal from writing the model's own value back. Saving asks for a PNG file name and
 * writes the chart's picture bytes.
 */
#include "qt/chart_tab_view.h"

#include "platform/errors.h"
#include "platform/file_io.h"
#include "qt/chart_view.h"
#include "qt/qt_platform.h"
#include "qt/widget_sync.h"
#include "ui_charttab.h"

namespace lotto {

ChartTabView::ChartTabView(MainWindow& form, CommandRunner runCommand,
                           QtUserInteraction& interaction, QWidget* parent)
    : TabView(form, std::move(runCommand), parent),
      ui_(std::make_unique<Ui::ChartTabForm>()),
      interaction_(interaction) {
  ui_->setupUi(this);
  runOnClick(ui_->chartFrequencyButton, &MainWindow::showNumberFrequency);
  runOnClick(ui_->chartQuersummeButton, &MainWindow::showQuersummeDistribution);
  runOnClick(ui_->chartPairsButton, &MainWindow::showPairs);
  runOnClick(ui_->chartTriplesButton, &MainWindow::showTriples);
  runOnClick(ui_->chartQuadruplesButton, &MainWindow::showQuadruples);
  runOnClick(ui_->chartOverdueButton, &MainWindow::showOverdueNumbers);
  connect(ui_->statisticsStart, &QDateEdit::dateChanged, this, [this](QDate date) {
    // Ignored while syncFromModel sets the date, so only the user's edits reach the model.
    if (!syncing_) form_.chartTab.statisticsStart.setDate(dayNumberOf(date));
  });
  connect(ui_->chart, &ChartView::saveRequested, this,
          [this] { run([this] { saveChartPicture(); }); });
}

ChartTabView::~ChartTabView() = default;

void ChartTabView::syncFromModel() {
  syncing_ = true;
  setDate(ui_->statisticsStart, form_.chartTab.statisticsStart);
  ui_->chart->showSeries(form_.chartTab.chart);
  syncing_ = false;
}

void ChartTabView::saveChartPicture() {
  const auto chosen =
      interaction_.saveFile({"PNG-Bild|*.png", "png", chartFileName(form_.chartTab.chart.caption),
                             form_.files.dataFolder});
  // Nothing is saved when the dialog is cancelled.
  if (!chosen) return;
  const QByteArray png = ui_->chart->pngBytes();
  // No PNG bytes from the chart is reported as an error naming the chosen path.
  if (png.isEmpty()) {
    throw AppError("Das Diagramm konnte nicht gespeichert werden: " + chosen->path);
  }
  // The view points into `png`, which stays alive for the whole call.
  saveChosenFile(chosen->path,
                 std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace lotto
