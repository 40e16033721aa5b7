// Test entry of the animation library: its block of the client's start-up
// routine (the interning tables and the identity matrix) and the custom
// blend mode, as the start-up routine runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/parts/BlendModeTools.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  velmiro::animation::initAnimationStatic();
  velmiro::animation::parts::BlendModeTools::registerCustomBlendMode();
  return RUN_ALL_TESTS();
}
