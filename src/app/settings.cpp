/*
 * Restores the main window's options, print offsets, window size, spinners, tip fields, paper
 * format, proxy values and chart start date from a SettingsStore, and writes them back. Reading
 * runs in two groups, each wrapped by readGroup, so an AppError from a value of the wrong kind
 * ends only that group and leaves its earlier reads applied. Check boxes and spinners go through
 * the member-pointer tables of settings.h and tip fields through storedTipFieldName. The chart
 * date travels as the eight raw bytes of a double.
 */
#include "app/settings.h"

#include <cmath>
#include <cstring>

#include "app/main_window.h"
#include "platform/dates.h"
#include "platform/little_endian.h"

namespace lotto {
namespace {

// A stored window size outside these bounds (a damaged value) is not applied.
constexpr int kSmallestWindow = 200;
constexpr int kLargestWindow = 10000;
// The paper formats of the slip print are 0..3; -1 means none chosen.
constexpr int kLastPaperFormat = 3;

// Only AppError is caught, so any other exception still leaves the group and its caller.
template <typename Read>
void readGroup(Read&& read) {
  try {
    read();
  } catch (const AppError&) {
    // The rest of the group keeps its defaults.
  }
}

// Copies the fixed eight bytes into the vector that writeBinary takes; dateOfBytes reads them
// back.
std::vector<std::uint8_t> dateBytes(double date) {
  const auto bytes = doubleToBytes(date);
  return {bytes.begin(), bytes.end()};
}

// A binary value that is not exactly eight bytes, or whose double is NaN, infinite or outside the
// years 100 to 9999, throws SettingsKindError under the value's name.
double dateOfBytes(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  if (bytes.size() != 8) throw SettingsKindError(name);
  const double date = doubleFromBytes(bytes.data());
  // Only a date a date field can show is a date.
  if (!std::isfinite(date) || date < dayNumber(100, 1, 1) || date > dayNumber(9999, 12, 31)) {
    throw SettingsKindError(name);
  }
  return date;
}

}  // namespace

// Tip must be 1..12 to index the table. Example: tip 7, index 3 gives 43 + 3 - 1 = 45, "Edit45";
// tip 1, index 6 gives "Edit6".
std::string storedTipFieldName(int tip, int index) {
  return "Edit" +
         std::to_string(kStoredFirstTipFields[static_cast<std::size_t>(tip - 1)] + index - 1);
}

void readFirstSettingsGroup(MainWindow& form, SettingsStore& store) {
  // The defaults are set before reading, so they stay when "TippTop" or "TippLeft" is missing or
  // the group ends early.
  form.slipPrinting.slipTop = 84;
  form.slipPrinting.slipLeft = 29;
  readGroup([&] {
    for (const StoredCheckBox& stored : kStoredCheckBoxes) {
      if (const auto value = store.readInteger(stored.name))
        (form.options.*stored.box).checked = *value != 0;
    }
    form.state.country = store.readInteger("Land").value_or(1);
    if (const auto value = store.readInteger("TippTop")) form.slipPrinting.slipTop = *value;
    if (const auto value = store.readInteger("TippLeft")) form.slipPrinting.slipLeft = *value;
    // Each resize passes the other dimension from the frame, so height and width are applied one
    // at a time; a stored 150 is below 200 and is skipped.
    if (const auto value = store.readInteger("height")) {
      if (*value >= kSmallestWindow && *value <= kLargestWindow)
        form.onResize(form.frame.width, *value);
    }
    if (const auto value = store.readInteger("width")) {
      if (*value >= kSmallestWindow && *value <= kLargestWindow)
        form.onResize(*value, form.frame.height);
    }
    for (const StoredSpinner& stored : kStoredSpinners) {
      if (const auto value = store.readInteger(stored.name))
        (form.options.*stored.spinner).setValue(*value);
    }
    for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
      for (int index = 1; index <= TipGrid::kNumbers; ++index) {
        if (const auto value = store.readString(storedTipFieldName(tip, index)))
          form.setTipField(tip, index, *value);
      }
    }
    // Out-of-range values such as 7 become -1, so only -1..3 ever reach paperFormat.
    if (const auto value = store.readInteger("DruckPapier")) {
      form.slipPrinting.paperFormat = (*value >= -1 && *value <= kLastPaperFormat) ? *value : -1;
    }
  });
  // Also when a value of the wrong kind ended the group after "von" was read.
  form.options.keepQuersummeOrder();
}

// Hands the window's Internet options and chart date to the overload that needs no window.
void readSecondSettingsGroup(MainWindow& form, SettingsStore& store) {
  readSecondSettingsGroup(form.internetOptions, form.chartTab.statisticsStart, store);
}

void readSecondSettingsGroup(InternetOptions& internet, DateField& statisticsStart,
                             SettingsStore& store) {
  readGroup([&] {
    if (const auto value = store.readString("ProxyHostEdit")) internet.proxyHost.text = *value;
    if (const auto value = store.readString("ProxyPortEdit")) internet.proxyPort.text = *value;
    if (const auto value = store.readBinary("DateTimePicker2")) {
      statisticsStart.setDate(dateOfBytes(*value, "DateTimePicker2"));
    }
    if (const auto value = store.readString("ServerEdit")) internet.server.text = *value;
  });
}

void writeSettings(MainWindow& form, SettingsStore& store) {
  try {
    store.openKey(kSettingsKey);
    for (const StoredCheckBox& stored : kStoredCheckBoxes)
      store.writeInteger(stored.name, (form.options.*stored.box).checked ? 1 : 0);
    store.writeInteger("Land", form.state.country);
    store.writeInteger("TippTop", form.slipPrinting.slipTop);
    store.writeInteger("TippLeft", form.slipPrinting.slipLeft);
    if (form.frame.windowState == WindowFrame::State::Normal) {
      store.writeInteger("height", form.frame.height);
      store.writeInteger("width", form.frame.width);
    }
    for (const StoredSpinner& stored : kStoredSpinners)
      store.writeInteger(stored.name, (form.options.*stored.spinner).value());
    for (int tip = 1; tip <= TipGrid::kTips; ++tip) {
      for (int index = 1; index <= TipGrid::kNumbers; ++index) {
        store.writeString(storedTipFieldName(tip, index), form.tips.text(tip, index));
      }
    }
    store.writeInteger("DruckPapier", form.slipPrinting.paperFormat);
    store.writeString("ProxyHostEdit", form.internetOptions.proxyHost.text);
    store.writeString("ProxyPortEdit", form.internetOptions.proxyPort.text);
    store.writeBinary("DateTimePicker2", dateBytes(form.chartTab.statisticsStart.date()));
    store.writeString("ServerEdit", form.internetOptions.server.text);
  } catch (const AppError&) {
    // What was written stays; the window closes anyway.
  }
  // Closing has its own try, so it is attempted even after a failed write, and a failing close is
  // ignored too.
  try {
    store.closeKey();
  } catch (const AppError&) {
  }
}

}  // namespace lotto
