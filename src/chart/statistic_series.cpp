/*
 * Holds the chart's bar statistic and turns it into what the view shows. A statistic calls
 * beginStatistic, adds its points and may fix the value range. The generator reads that range back
 * through rangeMinimum and rangeMaximum, and drawnValueAxis derives the drawn bounds from the same
 * range and bars without changing it. The free functions give the words for a BarMeaning and the
 * name proposed for a saved picture.
 */
#include "chart/statistic_series.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lotto {

void StatisticSeries::beginStatistic() {
  bars.active = true;
  spareSeries.active = false;
  bars.points.clear();
  meaning = BarMeaning::None;
}

void StatisticSeries::fixValueRange(double minimum, double maximum) {
  valueAxis.minimum = 0;
  valueAxis.maximum = maximum;
  valueAxis.minimum = minimum;
  valueAxis.automatic = false;
}

double StatisticSeries::rangeMinimum() const {
  return valueAxis.automatic ? 0 : valueAxis.minimum;
}

// Without a fixed range the search starts from 0, so a chart with no points, or with only negative
// ones, reports 0.
double StatisticSeries::rangeMaximum() const {
  if (!valueAxis.automatic) return valueAxis.maximum;
  double largest = 0;
  for (const ChartPoint& point : bars.points) largest = std::max(largest, point.y);
  return largest;
}

namespace {

std::string whole(double value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

std::string draws(double count) {
  // Singular only when the count rounds to exactly 1, so 0 and 2 both read "Ziehungen".
  return whole(count) + (std::llround(count) == 1 ? " Ziehung" : " Ziehungen");
}

// A group running past 45 is named by its start alone: a pair from 45 reads "Paar ab 45", while a
// triple from 17 reads "Dreier 17–19".
std::string group(const char* word, int first, int size) {
  const int last = first + size - 1;
  if (last > 45) return std::string(word) + " ab " + std::to_string(first);
  return std::string(word) + " " + std::to_string(first) + "–" + std::to_string(last);
}

}  // namespace

std::string barDescription(const StatisticSeries& chart, std::size_t position) {
  if (position >= chart.bars.points.size()) return {};
  const ChartPoint& point = chart.bars.points[position];
  const int x = static_cast<int>(std::llround(point.x));
  switch (chart.meaning) {
    case BarMeaning::DrawsWithNumber:
      return "Zahl " + std::to_string(x) + ": " + draws(point.y);
    case BarMeaning::DrawsWithQuersumme:
      return "Quersumme " + std::to_string(x) + ": " + draws(point.y);
    case BarMeaning::DrawsWithPair:
      return group("Paar", x, 2) + ": " + draws(point.y);
    case BarMeaning::DrawsWithTriple:
      return group("Dreier", x, 3) + ": " + draws(point.y);
    case BarMeaning::DrawsWithQuadruple:
      return group("Vierer", x, 4) + ": " + draws(point.y);
    case BarMeaning::DrawsSinceNumber:
      return "Zahl " + std::to_string(x) + ": seit " + draws(point.y) + " nicht gezogen";
    case BarMeaning::TimesInTips:
      return "Zahl " + std::to_string(x) + ": " + whole(point.y) + "-mal in den Tipps";
    case BarMeaning::PrizesInYear:
      return std::to_string(x) + ": " + whole(point.y) + (point.y == 1 ? " Gewinn" : " Gewinne");
    case BarMeaning::None:
      break;
  }
  return whole(point.x) + ": " + whole(point.y);
}

std::string bottomAxisTitle(BarMeaning meaning) {
  switch (meaning) {
    case BarMeaning::DrawsWithNumber:
    case BarMeaning::DrawsSinceNumber:
    case BarMeaning::TimesInTips:
      return "Zahl";
    case BarMeaning::DrawsWithQuersumme:
      return "Quersumme";
    case BarMeaning::DrawsWithPair:
      return "Paar ab Zahl";
    case BarMeaning::DrawsWithTriple:
      return "Dreier ab Zahl";
    case BarMeaning::DrawsWithQuadruple:
      return "Vierer ab Zahl";
    case BarMeaning::PrizesInYear:
      return "Jahr";
    case BarMeaning::None:
      break;
  }
  return {};
}

std::string valueAxisTitle(BarMeaning meaning) {
  switch (meaning) {
    case BarMeaning::DrawsWithNumber:
    case BarMeaning::DrawsWithQuersumme:
    case BarMeaning::DrawsWithPair:
    case BarMeaning::DrawsWithTriple:
    case BarMeaning::DrawsWithQuadruple:
      return "Anzahl der Ziehungen";
    case BarMeaning::DrawsSinceNumber:
      return "Ziehungen ohne die Zahl";
    case BarMeaning::TimesInTips:
      return "Anzahl in den Tipps";
    case BarMeaning::PrizesInYear:
      return "Gewinne";
    case BarMeaning::None:
      break;
  }
  return {};
}

DrawnValueAxis drawnValueAxis(const StatisticSeries& chart, double axisLength, double tickSpacing) {
  // Every statistic counts, so no bar lies below 0.
  double largest = chart.rangeMaximum();
  for (const ChartPoint& point : chart.bars.points) largest = std::max(largest, point.y);
  // A NaN, a value that is not positive or one above 1e15 becomes 1, so the axis is drawn 0..1 as
  // for an empty chart.
  if (!(largest > 0) || largest > 1e15) largest = 1;
  const double length = axisLength > 0 ? axisLength : 5 * tickSpacing;

  DrawnValueAxis axis;
  // Steps are tried as 1, 2, 5, 10, 20, 50, 100, ... and the first one that fits wins. For
  // example, with largest bar 582, length 300 and spacing 40, step 50 gives 0..600 in 12 steps of
  // 25, which is too close, and step 100 gives 6 steps of 50.
  for (long long decade = 1;; decade *= 10) {
    for (const long long factor : {1, 2, 5}) {
      axis.step = factor * decade;
      const auto step = static_cast<double>(axis.step);
      axis.maximum = std::ceil(largest / step) * step;
      const double steps = axis.maximum / step;
      // A step as large as the whole range always fits: a tick at either end.
      if (length / steps >= tickSpacing || steps <= 1) return axis;
    }
  }
}

std::string chartFileName(const std::string& caption) {
  // Each search yields npos when it finds nothing, so their minimum then keeps the whole caption;
  // "Häufigkeit: alle Ziehungen" gives "Häufigkeit".
  std::string name = caption.substr(0, std::min(caption.find("  "), caption.find_first_of("!?,:")));
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Replacing instead of removing keeps the name's length; UTF-8 bytes are all 0x80 or above and
    // pass unchanged.
    if (byte < 0x20 || byte == 0x7F ||
        std::string_view("/\\*\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  while (!name.empty() && (name.front() == ' ' || name.front() == '.')) name.erase(0, 1);
  // At most 80 bytes, never cut inside a UTF-8 character.
  if (name.size() > 80) {
    std::size_t cut = 80;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return (name.empty() ? std::string("Diagramm") : name) + ".png";
}

}  // namespace lotto
