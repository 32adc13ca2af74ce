#pragma once
// The page "Gewinnchancen": for the tips in the grid, the exact chance per rank that at
// least one of them reaches it or better, the chance of any prize, the expected number of
// winning tips per draw, and what the tips would have won in the stored draws since a start
// date (each draw by the rules of its date), in total and year by year.

#include <optional>
#include <string>
#include <vector>

#include "chart/statistic_series.h"
#include "controls/tip_grid.h"
#include "draws/draw_record.h"
#include "platform/user_interaction.h"
#include "prizes/backtest.h"
#include "prizes/chances.h"

namespace lotto {

// One line of a table: its caption and its value as shown.
struct ChanceLine {
  std::string caption;
  std::string value;
  friend bool operator==(const ChanceLine&, const ChanceLine&) = default;
};

struct ChancePage : public ModalDialog {
  std::vector<int> tipsTaken;  // the rows whose tips count, in row order
  // The rows left out: "Tipp 3: 5 mehrfach", "Tipp 7: unvollständig".
  std::vector<std::string> leftOut;
  std::vector<ChanceLine> chances;    // per rank "1 : x", then any prize and the expectation
  std::vector<ChanceLine> backtest;   // how often each rank was reached, per rule set
  std::vector<ChanceLine> bestOfTip;  // each tip's best prize and its date
  // The prizes of all tips in the draws of each year from the start date on, a bar a year.
  StatisticSeries years;
  std::string period;                 // "Ziehungen vom 07.09.1986 bis 21.08.2026: 3672"
  static constexpr const char* kNote =
      "Jede Kombination von sechs Zahlen hat bei jeder Ziehung dieselbe Chance. Die "
      "Berechnungs-Optionen ändern, welche Tipps Sie spielen, nicht die Chance eines einzelnen "
      "Tipps. Wie sich die Tipps untereinander überschneiden, ändert nur, wie die Gewinne "
      "verteilt sind: die erwartete Zahl der Gewinne bleibt dieselbe.";
};

// "1 : 8.145.060", "1 : 3,7", "1 : 11,70"; "–" for a rank no outcome reaches.
std::string oneInText(std::optional<double> x);

// Fills the page for the tips in the grid and the stored records from `start` on.
void fillChancePage(ChancePage& page, const TipGrid& tips, const std::vector<DrawRecord>& records,
                    double start);

}  // namespace lotto
