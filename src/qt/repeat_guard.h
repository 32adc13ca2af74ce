#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <map>
#include <string>

namespace lotto {

// A command that opens a page or starts a program runs once for a double click: the same
// command again within the desktop's double-click interval after the last run ended does
// nothing (a basket sent twice, a program started twice).
class RepeatGuard {
 public:
  // True when `command` may run now.
  bool allows(const std::string& command) const {
    const auto last = lastEnd_.find(command);
    return last == lastEnd_.end() ||
           last->second.elapsed() >= QGuiApplication::styleHints()->mouseDoubleClickInterval();
  }
  // The run of `command` has ended now.
  void ended(const std::string& command) { lastEnd_[command].start(); }

 private:
  std::map<std::string, QElapsedTimer> lastEnd_;
};

}  // namespace lotto
