#include "qt/chances_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "qt/widget_sync.h"

namespace lotto {
namespace {

QTableWidget* tableOf(const std::vector<ChanceLine>& lines, const char* name, QWidget* parent) {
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
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = "") {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

}  // namespace

ChancesView::ChancesView(ChancePage& page, QtUserInteraction& /*interaction*/, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Gewinnchancen");
  auto* layout = new QVBoxLayout(this);
  QStringList taken;
  for (const int row : page.tipsTaken) taken << QString::number(row);
  layout->addWidget(plainLabel("Die Chancen in einer Ziehung für die Tipps " + taken.join(", ") +
                                   " zusammen (mindestens ein Tipp erreicht den Rang):",
                               this, "tipsTaken"));
  if (!page.leftOut.empty()) {
    QStringList left;
    for (const std::string& text : page.leftOut) left << qs(text);
    layout->addWidget(
        plainLabel("Nicht gezählt, weil kein gültiger Tipp: " + left.join("; "), this, "leftOut"));
  }
  layout->addWidget(tableOf(page.chances, "chancesTable", this));
  layout->addWidget(plainLabel(qs(page.period), this, "period"));
  auto* tables = new QHBoxLayout;
  tables->addWidget(tableOf(page.backtest, "backtestTable", this));
  tables->addWidget(tableOf(page.bestOfTip, "bestTable", this));
  layout->addLayout(tables);

  // The prizes year by year.
  auto* set = new QBarSet("Gewinne");
  QStringList years;
  std::uint64_t most = 0;
  for (const YearOfWins& year : page.years) {
    *set << static_cast<double>(year.wins);
    years << QString::number(year.year % 100).rightJustified(2, '0');
    most = std::max(most, year.wins);
  }
  auto* series = new QBarSeries;
  series->append(set);
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->legend()->hide();
  auto* byYear = new QBarCategoryAxis;
  byYear->append(years);
  byYear->setTitleText("Jahr");
  auto* count = new QValueAxis;
  count->setRange(0, static_cast<double>(std::max<std::uint64_t>(most, 1)));
  count->setLabelFormat("%d");
  count->setTitleText("Gewinne aller Tipps");
  chart->addAxis(byYear, Qt::AlignBottom);
  chart->addAxis(count, Qt::AlignLeft);
  series->attachAxis(byYear);
  series->attachAxis(count);
  auto* view = new QChartView(chart, this);
  view->setObjectName("yearsChart");
  view->setMinimumHeight(180);
  layout->addWidget(view);

  layout->addWidget(plainLabel(ChancePage::kNote, this, "note"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(640, 720);
}

ModalResult ChancesView::run() {
  exec();
  return ModalResult::Ok;
}

}  // namespace lotto
