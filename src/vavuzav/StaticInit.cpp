#include "vavuzav/StaticInit.hpp"

namespace vavuzav {

namespace {
bool done = false;
}

void runStaticInit() {
  if (done) return;
  // Areas add their init calls here, in start-up order.
  done = true;
}

bool staticInitDone() noexcept { return done; }

}  // namespace vavuzav
