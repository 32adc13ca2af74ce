/*
 * Parses the bundled draw history into DrawRecords and stops at the first bad line with a
 * HistoryCsvError whose message begins "Zeile N: ". Each line is split at commas, and its date and
 * seven numbers are checked by the helpers. The caller's spare byte goes into byte 7. A record is
 * kept only when its seven numbers all differ and its date is later than the date of the record
 * before. Fields may be separated only by commas and dates written only as YYYY-MM-DD.
 */
#include "draws/history_csv.h"

#include <algorithm>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/text_lines.h"

namespace lotto {
namespace {

constexpr std::string_view kHeader = "date,n1,n2,n3,n4,n5,n6,zusatzzahl";

// Every comma ends a field, so empty fields are kept: "1,,3," gives four fields, the last one
// empty, and a line without a comma gives one field.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

// Empty text is not digits, so an empty field is refused before tryToInteger sees it.
bool isDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double parseIsoDate(std::string_view text, int line) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !isDigits(text.substr(0, 4)) ||
      !isDigits(text.substr(5, 2)) || !isDigits(text.substr(8, 2))) {
    throw HistoryCsvError(line,
                          "Datum \"" + std::string(text) + "\" ist nicht im Format JJJJ-MM-TT");
  }
  const int year = *tryToInteger(text.substr(0, 4));
  const int month = *tryToInteger(text.substr(5, 2));
  const int day = *tryToInteger(text.substr(8, 2));
  const double date = dayNumber(year, month, day);
  // The day number is turned back into a civil date and must give the same year, month and day, so
  // a day that does not exist, such as 2020-02-31, is refused.
  if (month < 1 || month > 12 || civilDate(date) != CivilDate{year, month, day}) {
    throw HistoryCsvError(line, "Datum \"" + std::string(text) + "\" gibt es nicht");
  }
  return date;
}

std::uint8_t parseNumber(std::string_view text, int line) {
  // The digit test refuses a sign or a blank before conversion; leading zeros pass, so "07" gives
  // 7.
  const auto value = isDigits(text) ? tryToInteger(text) : std::nullopt;
  if (!value || *value < 1 || *value > 45) {
    throw HistoryCsvError(line, "\"" + std::string(text) + "\" ist keine Zahl von 1 bis 45");
  }
  return static_cast<std::uint8_t>(*value);
}

}  // namespace

HistoryCsvError::HistoryCsvError(int line, const std::string& reason)
    : AppError("Zeile " + std::to_string(line) + ": " + reason), line_(line) {}

std::vector<DrawRecord> parseHistoryCsv(std::string_view text, std::uint8_t spare) {
  std::vector<DrawRecord> records;
  TextLines lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const int lineNumber = lines.number();
    if (line.empty()) continue;
    // Only an exact header on the first line is skipped; any other first line is parsed as a draw.
    if (lineNumber == 1 && line == kHeader) continue;

    const auto fields = splitFields(line);
    if (fields.size() != 8) {
      throw HistoryCsvError(lineNumber,
                            "8 Felder erwartet, " + std::to_string(fields.size()) + " gefunden");
    }
    DrawRecord record;
    record.date = parseIsoDate(fields[0], lineNumber);
    // Fields 1 to 7 hold the six numbers and the Zusatzzahl, so byte 7 is left for the spare.
    for (std::size_t i = 0; i < 7; ++i) record.bytes[i] = parseNumber(fields[i + 1], lineNumber);
    record.bytes[7] = spare;

    // All pairs of the seven numbers are compared, so a Zusatzzahl equal to one of the six is
    // refused as well.
    for (std::size_t i = 0; i < 7; ++i) {
      for (std::size_t j = i + 1; j < 7; ++j) {
        if (record.bytes[i] == record.bytes[j]) {
          throw HistoryCsvError(
              lineNumber, "die Zahl " + std::to_string(record.bytes[i]) + " kommt doppelt vor");
        }
      }
    }
    // A date equal to or before the previous one stops the parse, which keeps the result strictly
    // ascending by date.
    if (!records.empty() && record.date <= records.back().date) {
      throw HistoryCsvError(lineNumber, "das Datum liegt nicht nach dem der Zeile davor");
    }
    records.push_back(record);
  }
  return records;
}

}  // namespace lotto
