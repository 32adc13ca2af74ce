/*
 * Pairs each command control of CommandButtons with a fixed name string and returns them as one
 * list that a caller can walk to reach every button and menu action by name.
 */
#include "app/window_parts.h"

#include "controls/tip_grid.h"

namespace lotto {

// The pointers address members of this object, so they stay valid only while it lives in place.
// Each call builds a new list.
std::vector<std::pair<std::string, Button*>> CommandButtons::commandControls() {
  std::vector<std::pair<std::string, Button*>> controls = {
      {"downloadButton", &downloadButton},
      {"earlierDrawButton", &earlierDrawButton},
      {"laterDrawButton", &laterDrawButton},
      {"clearTipsButton", &clearTipsButton},
      {"undoButton", &undoButton},
      {"saveTipsButton", &saveTipsButton},
      {"loadTipsButton", &loadTipsButton},
      {"searchHistoryButton", &searchHistoryButton},
      {"tipDistributionButton", &tipDistributionButton},
      {"tipSheetButton", &tipSheetButton},
      {"slipButton", &slipButton},
      {"clickScriptButton", &clickScriptButton},
      {"generateButton", &generateButton},
      {"luckyNumberButton", &luckyNumberButton},
      {"basketButton", &basketButton},
      {"checkChosenDateButton", &checkChosenDateButton},
      {"updateButton", &updateButton},
      {"stopButton", &stopButton},
      {"removeDrawButton", &removeDrawButton},
      {"enterDrawButton", &enterDrawButton},
      {"pairsButton", &pairsButton},
      {"triplesButton", &triplesButton},
      {"quadruplesButton", &quadruplesButton},
      {"overdueButton", &overdueButton},
      {"updateDrawsAction", &updateDrawsAction},
      {"sendToBasketAction", &sendToBasketAction},
      {"quitAction", &quitAction},
      {"chartFrequencyButton", &chartFrequencyButton},
      {"chartQuersummeButton", &chartQuersummeButton},
      {"chartPairsButton", &chartPairsButton},
      {"chartTriplesButton", &chartTriplesButton},
      {"chartQuadruplesButton", &chartQuadruplesButton},
      {"chartOverdueButton", &chartOverdueButton},
  };
  // One entry per tip row is added after the fixed ones, named by its 1-based number: tip 1 is
  // "tip1EditButton" at editTipButtons[0], and tip 12 is "tip12EditButton" at index 11.
  // editTipButtons needs at least TipGrid::kTips elements.
  for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
    controls.emplace_back("tip" + std::to_string(tip) + "EditButton",
                          &editTipButtons[static_cast<std::size_t>(tip - 1)]);
  }
  return controls;
}

}  // namespace lotto
