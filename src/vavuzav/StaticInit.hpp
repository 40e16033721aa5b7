#pragma once
// The start-up routine that sets, in one fixed order, every class constant
// that needs a computed value (time-zone offset and reset time, math
// byte order, master-table path maps, result codes, battle constants).
// Nothing in the client computes such a constant in a C++ static
// initialiser; each area exposes an init function that this routine calls.
// Running it twice does nothing the second time.
#include <exception>
#include <string_view>

namespace vavuzav {

void runStaticInit();
bool staticInitDone() noexcept;

// runStaticInit for a program's entry: a fault in the machine's settings
// (config::setting::SettingsError) is written to standard error as the one
// line "<program>: <what>" and gives false, for the program to exit
// non-zero, instead of an abort whose core dump would hold the settings.
bool runStaticInitOrReport(std::string_view program);
void reportSettingsError(std::string_view program, const std::exception& e);

}  // namespace vavuzav
