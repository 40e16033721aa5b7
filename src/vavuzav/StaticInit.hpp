#pragma once
// The start-up routine that sets, in one fixed order, every class constant
// that needs a computed value (time-zone offset and reset time, math
// byte order, master-table path maps, result codes, battle constants).
// Nothing in the client computes such a constant in a C++ static
// initialiser; each area exposes an init function that this routine calls.
// Running it twice does nothing the second time.
namespace vavuzav {

void runStaticInit();
bool staticInitDone() noexcept;

}  // namespace vavuzav
