/*
 * Builds the Qt dialog for a filled ChancePage. A label for left-out rows sits above three tabs:
 * the per-draw chances with the note, the backtest and best-prize tables, and the year chart.
 * tableOf turns ChanceLine lists into read-only two-column tables, and fitRows sizes each table to
 * show every row. scrolling wraps the table pages so that a small screen scrolls them. run shows
 * the dialog modally.
 */
#include "qt/chances_view.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/chart_view.h"
#include "qt/widget_sync.h"

namespace lotto {
namespace {

QTableWidget* tableOf(const std::vector<ChanceLine>& lines, const char* name, QWidget* parent) {
  // The table is created with all its rows, so setItem fills cells that already exist; the table
  // takes ownership of each item.
  auto* table = new QTableWidget(static_cast<int>(lines.size()), 2, parent);
  table->setObjectName(name);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const ChanceLine& line = lines[static_cast<std::size_t>(row)];
    table->setItem(row, 0, new QTableWidgetItem(qs(line.caption)));
    auto* value = new QTableWidgetItem(qs(line.value));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, 1, value);
  }
  // The row height is set from the font here, before fitRows reads the sum of the row heights.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
  table->resizeColumnsToContents();
  // Wide enough for every caption and value, and the value column takes what is left.
  table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() + 8);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = "") {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Plain text keeps captions and tip texts from being taken as rich-text markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

// A table shows all its rows: no scroll bar hides a rank.
void fitRows(QTableWidget* table) {
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The vertical header's length is the sum of all row heights, so setting both minimum and
  // maximum height to it, plus the frames, shows every row exactly. It depends on tableOf having
  // set the row height.
  table->setMinimumHeight(table->verticalHeader()->length() + 2 * table->frameWidth());
  table->setMaximumHeight(table->minimumHeight());
}

// A page of tables in a scroll area: on a small screen it scrolls rather than cutting a row.
QScrollArea* scrolling(QWidget* page) {
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  // With a resizable widget the page grows with the area and scrolls only when its minimum size no
  // longer fits.
  area->setWidgetResizable(true);
  area->setWidget(page);
  return area;
}

}  // namespace

// The interaction object is not used here.
ChancesView::ChancesView(ChancePage& page, QtUserInteraction& /*interaction*/, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Gewinnchancen");
  auto* layout = new QVBoxLayout(this);
  QStringList taken;
  // The row numbers are joined for the caption in tipsTaken order.
  for (const int row : page.tipsTaken) taken << QString::number(row);
  // The left-out label appears above the tabs only when some row was left out.
  if (!page.leftOut.empty()) {
    QStringList left;
    for (const std::string& text : page.leftOut) left << qs(text);
    layout->addWidget(
        plainLabel("Nicht gezählt, weil kein gültiger Tipp: " + left.join("; "), this, "leftOut"));
  }
  auto* pages = new QTabWidget(this);
  pages->setObjectName("chancePages");
  layout->addWidget(pages);

  auto* chancesPage = new QWidget;
  auto* chancesLayout = new QVBoxLayout(chancesPage);
  // The wording is singular for exactly one taken tip and plural otherwise.
  chancesLayout->addWidget(plainLabel(
      (taken.size() == 1 ? "Die Chancen des Tipps " : "Die Chancen der Tipps ") +
          taken.join(", ") + " in einer Ziehung (mindestens ein Tipp erreicht den Rang):",
      chancesPage, "tipsTaken"));
  auto* chances = tableOf(page.chances, "chancesTable", chancesPage);
  fitRows(chances);
  chancesLayout->addWidget(chances);
  chancesLayout->addWidget(plainLabel(ChancePage::kNote, chancesPage, "note"));
  chancesLayout->addStretch();
  pages->addTab(scrolling(chancesPage), "Chancen je Ziehung");

  auto* pastPage = new QWidget;
  auto* pastLayout = new QVBoxLayout(pastPage);
  pastLayout->addWidget(plainLabel(qs(page.period), pastPage, "period"));
  auto* tables = new QHBoxLayout;
  auto* backtest = tableOf(page.backtest, "backtestTable", pastPage);
  fitRows(backtest);
  tables->addWidget(backtest, 0, Qt::AlignTop);
  auto* best = tableOf(page.bestOfTip, "bestTable", pastPage);
  fitRows(best);
  tables->addWidget(best, 0, Qt::AlignTop);
  pastLayout->addLayout(tables);
  pastLayout->addStretch();
  pages->addTab(scrolling(pastPage), "In den gespeicherten Ziehungen");

  // The chart is added as a tab directly, without a scroll area, with a minimum height of 180
  // pixels.
  auto* years = new ChartView(pages);
  years->setObjectName("yearsChart");
  years->setMinimumHeight(180);
  years->showSeries(page.years);
  pages->addTab(years, "Jahr für Jahr");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so pressing it ends exec through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

ModalResult ChancesView::run() {
  // The result of exec is not used: run reports Ok however the dialog ends.
  exec();
  return ModalResult::Ok;
}

}  // namespace lotto
