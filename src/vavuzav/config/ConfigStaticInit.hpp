#pragma once
// The first steps of the client's start-up routine (vavuzav::runStaticInit):
// the constants of the configuration library and the libraries below it
// (the math's word order, the machine's settings, build information, the
// configuration and its variant, the calendar, the socket endpoint and the
// server kinds), in that fixed order. A program that links only these
// libraries (a fuzz target over stored logs) runs this instead of the whole
// routine. Running it twice does nothing the second time.
namespace vavuzav::config {

void runConfigStaticInit();

}  // namespace vavuzav::config
