// Test entry: runs the client's start-up constants routine once, as the
// application does, before any test. The machine's own settings are kept
// out first (every VZ_ variable, the configuration and data homes), so the
// start-up routine and every test see the documented defaults wherever
// they run; tests that need other values install them (ScopedSettings).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/StaticInit.hpp"

extern char** environ;

namespace {

void forgetMachineSettings() {
  std::vector<std::string> names = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("VZ_")) names.emplace_back(entry.substr(0, entry.find('=')));
  }
  for (const std::string& name : names) ::unsetenv(name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  forgetMachineSettings();
  vavuzav::runStaticInit();
  return RUN_ALL_TESTS();
}
