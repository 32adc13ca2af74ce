/*
 * Formats weekday names, dates, money, grouped counts and decimals by fixed German rules, using
 * snprintf and digit grouping built by hand. Dates are split by civilDate and dayOfWeek, and
 * weekdays use the 1-based numbering the name tables expect.
 */
#include "platform/german.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "platform/dates.h"

namespace lotto {
namespace {

constexpr std::array<const char*, 7> kShortNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
constexpr std::array<const char*, 7> kLongNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                   "Donnerstag", "Freitag", "Samstag"};

}  // namespace

std::string shortWeekdayName(int weekday) {
  // A weekday outside 1 to 7 gives an empty name instead of indexing past the array.
  return (weekday >= 1 && weekday <= 7) ? kShortNames[weekday - 1] : "";
}

std::string longWeekdayName(int weekday) {
  return (weekday >= 1 && weekday <= 7) ? kLongNames[weekday - 1] : "";
}

std::string formatDrawDate(double date) {
  const CivilDate d = civilDate(date);
  int yy = d.year % 100;
  // C++ % keeps the sign, so a negative year gives a negative remainder; adding 100 turns a
  // remainder of -5 into 95.
  if (yy < 0) yy += 100;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", d.day, d.month, yy);
  return shortWeekdayName(dayOfWeek(date)) + " " + buffer;
}

std::string formatShortDate(double date) {
  const CivilDate d = civilDate(date);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", d.day, d.month, d.year);
  return buffer;
}

std::string formatMoney(long long cents) {
  const bool negative = cents < 0;
  // Negating in unsigned arithmetic also covers LLONG_MIN, whose signed negation would overflow.
  const unsigned long long amount = negative ? 0ULL - static_cast<unsigned long long>(cents)
                                             : static_cast<unsigned long long>(cents);
  const std::string digits = std::to_string(amount / 100);
  std::string money = negative ? "-" : "";
  // Thousands are set apart by points: "1.234.567".
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A point goes before each digit that has a multiple of three digits after it: for "1234567"
    // at i=1 (6 left) and i=4 (3 left), giving "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) money += '.';
    money += digits[i];
  }
  char rest[8];
  std::snprintf(rest, sizeof rest, ",%02llu", amount % 100);
  return money.append(rest).append(" €");
}

std::string formatGrouped(std::uint64_t count) {
  std::string digits = std::to_string(count);
  // Inserting from the right end leftwards keeps the positions still to come valid: for 8145060 (7
  // digits) dots go at 4, then 1, giving "8.145.060". Three digits or fewer get none.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ".");
  }
  return digits;
}

std::string formatDecimal(double value, int places) {
  char text[64];
  // The precision comes from `places`; the decimal point snprintf writes is then turned into a
  // comma.
  std::snprintf(text, sizeof text, "%.*f", places, value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.') c = ',';
  }
  return result;
}

}  // namespace lotto
