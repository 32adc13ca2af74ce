#pragma once
// Fixed German (Austrian) conventions for dates and weekdays, so that what the program
// shows never depends on the machine's locale.

#include <cstdint>
#include <string>

namespace lotto {

// "So" ... "Sa" for weekday 1 (Sunday) ... 7 (Saturday).
std::string shortWeekdayName(int weekday);
// "Sonntag" ... "Samstag".
std::string longWeekdayName(int weekday);

// "So 05.01.25": short weekday, day, month, two-digit year.
std::string formatDrawDate(double date);
// "05.01.2025": the short date.
std::string formatShortDate(double date);
// "10,20 €", "1.234,50 €": an amount of cents as money.
std::string formatMoney(long long cents);

// A count with dots between groups of three digits: 8145060 -> "8.145.060".
std::string formatGrouped(std::uint64_t count);

// A number with a decimal comma and `places` decimals: 3.704, 2 -> "3,70".
std::string formatDecimal(double value, int places);

}  // namespace lotto
