#include "vavuzav/StaticInit.hpp"

#include "vavuzav/common/math/MathCompat.hpp"

namespace vavuzav {

namespace {
bool done = false;
}

void runStaticInit() {
  if (done) return;
  // Areas add their init calls here, in start-up order.
  common::math::MathCompat::initStatics();
  done = true;
}

bool staticInitDone() noexcept { return done; }

}  // namespace vavuzav
