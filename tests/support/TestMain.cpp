// Test entry: runs the client's start-up constants routine once, as the
// application does, before any test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vavuzav/StaticInit.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  vavuzav::runStaticInit();
  return RUN_ALL_TESTS();
}
