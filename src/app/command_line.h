#pragma once
// kalkuat-cli: the program's everyday work without a window, for scripts and timers. It
// works on the same files by the same rules as the window: the data folder of the program
// (or the draw file named with --draws), the server setting of the window, the tip files
// the window saves, the draw file written whole or appended to as the window does.
//
//   kalkuat-cli chances TIPFILE [--json]
//   kalkuat-cli backtest TIPFILE [--from YYYY-MM-DD] [--draws DRAWFILE] [--json]
//   kalkuat-cli check TIPFILE [--date YYYY-MM-DD] [--draws DRAWFILE] [--json]
//   kalkuat-cli update [--draws DRAWFILE] [--server URL] [--json]
//   kalkuat-cli import CSVFILE [--draws DRAWFILE] [--replace] [--json]
//
// Messages are German. With --json a command prints exactly one JSON object on standard
// output and its notes on standard error. A bad argument or a failure gives its message on
// standard error and the exit status 2; success is 0.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/settings_store.h"

namespace lotto {

inline constexpr int kCommandLineSuccess = 0;
inline constexpr int kCommandLineFailure = 2;

struct CommandLineServices {
  std::ostream& out;  // the command's result
  std::ostream& err;  // messages, notes and failures
  Clock& clock;
  SettingsStore& settings;  // the window's settings: the server, the proxy, the start date
  HttpClient& http;
  // The running program: its folder decides the data folder, as the window's does.
  std::string programFile;
};

// Runs the command the arguments name (without the program's name) and returns the exit
// status. Never throws: every failure is a message and the status 2.
int runCommandLine(const std::vector<std::string>& arguments, const CommandLineServices& services);

}  // namespace lotto
