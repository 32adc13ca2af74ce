// kalkuat-cli: the command line front end. It gives the headless commands the Qt Core and
// Network implementations the window uses (the HTTP client, the settings store), and no
// window: nothing here may use Qt Widgets.
#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/clock.h"
#include "qt/core/qt_http_client.h"
#include "qt/core/qt_settings_store.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The window's organisation and name: the same settings file.
  QCoreApplication::setOrganizationName("Brunnhold");
  QCoreApplication::setApplicationName("KalkuAT");
  lotto::SystemClock clock;
  lotto::QtSettingsStore settings;
  lotto::QtHttpClient http;
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  return lotto::runCommandLine(arguments, {.out = std::cout,
                                           .err = std::cerr,
                                           .clock = clock,
                                           .settings = settings,
                                           .http = http,
                                           .programFile =
                                               QCoreApplication::applicationFilePath().toStdString()});
}
