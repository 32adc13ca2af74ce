#include "generator/lucky_number.h"

#include "platform/convert.h"
#include "platform/errors.h"

namespace lotto {

// Asks for a lucky number, proposing a random one, seeds the random generator with it and offers
// to run the generator at once. An AppError from the conversion, or from that run, reseeds the
// generator from the high-resolution counter instead.
void enterLuckyNumber(const LuckyNumberParts& parts) {
  const std::string proposal = std::to_string(parts.random.next(99999));
  const std::string answer = parts.ui.inputText(
      "Glückszahl", "Ihre Glückszahl für den Zufallsgenerator (1 bis 99999999):", proposal);
  try {
    const std::int32_t number = toInteger(answer);
    parts.random.setSeed(number);
    parts.status = "Glückszahl " + std::to_string(number) + " gesetzt";
    if (parts.ui.askYesNo("Glückszahl", "Sollen die Tipps jetzt berechnet werden?")) {
      parts.runGenerator();
    }
  } catch (const AppError&) {
    parts.random.seedFromCounter(parts.clock.highResolutionCounter());
  }
}

}  // namespace lotto
