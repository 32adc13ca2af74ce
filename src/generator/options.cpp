/*
 * Lists the generator option controls by name as pointers into this object, for code that walks
 * them, and keeps the quersumme range ordered. setSpinner clamps the from spinner to at most the
 * to value and the to spinner to at least the from value; other spinners stay within their own
 * limits.
 */
#include "generator/options.h"

#include <algorithm>

namespace lotto {

std::vector<std::pair<std::string, CheckBox*>> GenerationOptions::checkBoxes() {
  // The pointers refer to members of this object and are valid only while it lives at its place.
  return {{"preferFrequentPairs", &preferFrequentPairs},
          {"preferFrequentNumbers", &preferFrequentNumbers},
          {"limitOverlap", &limitOverlap},
          {"limitLastDraw", &limitLastDraw},
          {"limitSecondLastDraw", &limitSecondLastDraw},
          {"preferFrequentTriples", &preferFrequentTriples},
          {"preferFrequentQuadruples", &preferFrequentQuadruples},
          {"forcePair", &forcePair},
          {"rejectPastDrawMatches", &rejectPastDrawMatches},
          {"preferRareNumbers", &preferRareNumbers},
          {"preferRarePairs", &preferRarePairs},
          {"preferRareTriples", &preferRareTriples},
          {"preferRareQuadruples", &preferRareQuadruples},
          {"preferSeldomNumbers", &preferSeldomNumbers},
          {"onlyPreferredNumbers", &onlyPreferredNumbers},
          {"rejectRunOfThree", &rejectRunOfThree},
          {"editPoolBeforeDrawing", &editPoolBeforeDrawing}};
}

std::vector<std::pair<std::string, Spinner*>> GenerationOptions::spinners() {
  return {{"quersummeFrom", &quersummeFrom},
          {"quersummeTo", &quersummeTo},
          {"overlapLimit", &overlapLimit},
          {"lastDrawLimit", &lastDrawLimit},
          {"secondLastDrawLimit", &secondLastDrawLimit},
          {"pastDrawMatchSize", &pastDrawMatchSize},
          {"runBudgetThousands", &runBudgetThousands},
          {"tipCount", &tipCount}};
}

// Example: with from at 120 and to at 150, setting from to 170 gives 150, and setting to to 100
// gives 120.
std::pair<int, int> GenerationOptions::allowedRange(const Spinner& spinner) const {
  if (&spinner == &quersummeFrom) return {spinner.minimum, quersummeTo.value()};
  if (&spinner == &quersummeTo) return {quersummeFrom.value(), spinner.maximum};
  return {spinner.minimum, spinner.maximum};
}

void GenerationOptions::setSpinner(Spinner& spinner, int value) {
  const auto [lowest, highest] = allowedRange(spinner);
  spinner.setValue(std::clamp(value, lowest, highest));
}

void GenerationOptions::keepQuersummeOrder() {
  // Raises To to From when To has fallen below it, so From never exceeds To after this call.
  if (quersummeTo.value() < quersummeFrom.value()) quersummeTo.setValue(quersummeFrom.value());
}

}  // namespace lotto
