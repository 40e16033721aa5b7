#pragma once
// The start-up routine that sets, in one fixed order, every class constant
// that needs a computed value (time-zone offset and reset time, math
// byte order, master-table path maps, result codes, battle constants,
// button records). Nothing in the client computes such a constant in a C++
// static initialiser; each class exposes an init function, its block, which
// this routine calls. Running it twice does nothing the second time.
#include <exception>
#include <span>
#include <string_view>

namespace vavuzav {

// One block of the routine after the configuration's unit: its number in
// the client's fixed start-up order and the class whose constants it sets.
struct StartupBlock {
  int number;
  std::string_view className;
  void (*run)();
};

// The configuration's unit first (config::runConfigStaticInit: later
// blocks read the machine's settings), then these blocks in rising number.
void runStaticInit();
std::span<const StartupBlock> startupBlocks() noexcept;
// One block by its number: nothing when it has run already (each block
// runs once, so the records it built stay the very objects readers hold).
// False when no block has that number.
bool runStartupBlock(int number);
bool staticInitDone() noexcept;

// runStaticInit for a program's entry: a fault in the machine's settings
// (config::setting::SettingsError) is written to standard error as the one
// line "<program>: <what>" and gives false, for the program to exit
// non-zero, instead of an abort whose core dump would hold the settings.
bool runStaticInitOrReport(std::string_view program);
void reportSettingsError(std::string_view program, const std::exception& e);

}  // namespace vavuzav
