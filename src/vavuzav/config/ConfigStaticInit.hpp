#pragma once
// The first steps of the client's start-up routine (vavuzav::runStaticInit):
// the constants of the configuration library and the libraries below it
// (the math's word order, the machine's settings, build information, the
// configuration and its variant, the calendar, the socket endpoint and the
// server kinds), in that fixed order. A program that links only these
// libraries (the field simulator, a fuzz target over stored logs) runs this
// instead of the whole routine. Running it twice does nothing the second
// time.
#include <exception>
#include <string_view>

namespace vavuzav::config {

void runConfigStaticInit();

// runConfigStaticInit for a program's entry: a fault in the machine's
// settings (setting::SettingsError) is written to standard error as the one
// line "<program>: <what>" and gives false, for the program to exit
// non-zero, instead of an abort whose core dump would hold the settings.
bool runConfigStaticInitOrReport(std::string_view program);
void reportSettingsError(std::string_view program, const std::exception& e);

}  // namespace vavuzav::config
