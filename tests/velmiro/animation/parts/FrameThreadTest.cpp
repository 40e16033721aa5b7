// The thread that made the interning tables is the frame thread.
#include <gtest/gtest.h>

#include <thread>

#include "velmiro/animation/parts/FrameThread.hpp"

namespace velmiro::animation::parts {
namespace {

TEST(FrameThread, IsTheThreadOfTheStartUpRoutine) {
  EXPECT_TRUE(FrameThread::isCurrent());
  bool elsewhere = true;
  std::thread other([&elsewhere] { elsewhere = FrameThread::isCurrent(); });
  other.join();
  EXPECT_FALSE(elsewhere);
}

}  // namespace
}  // namespace velmiro::animation::parts
