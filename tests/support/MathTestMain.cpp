// Test entry of the math library and the physics engine above it: the
// math's one start-up constant (the word order of doubles) is set as the
// client's start-up routine sets it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vavuzav/common/math/MathCompat.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  vavuzav::common::math::MathCompat::initStatic();
  return RUN_ALL_TESTS();
}
