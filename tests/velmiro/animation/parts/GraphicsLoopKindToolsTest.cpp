// The frame a nested graphic shows some frames after its key.
#include <gtest/gtest.h>

#include "velmiro/animation/parts/GraphicsLoopKindTools.hpp"

namespace velmiro::animation::parts {
namespace {

TEST(GraphicsLoopKindTools, FutureFrameByKind) {
  struct Case {
    lang::Int kind, frame, elapsed, total, expected;
  };
  const Case cases[] = {
      {0, 5, 10, 8, 5},
      {1, 5, 10, 8, 7},
      {2, 5, 10, 8, 7},
      {2, 5, 3, 8, 0},
      {3, 5, 10, 8, 0},
      {1, 3, 1, 5, 4},
      {1, 3, 3, 5, 4},
      // A loop over no frames gives 0 instead of dividing by zero.
      {2, 5, 3, 0, 0},
      {2, 5, 3, -4, 0},
      // A play-once over a negative count gives a frame below 0, which the
      // expansion shows nothing for.
      {1, 0, 0, -1, -2},
      // The sum wraps at 32 bits.
      {2, 2147483647, 1, 5, (-2147483647 - 1) % 5},
      {1, 2147483647, 1, 5, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GraphicsLoopKindTools::getFutureFrame(GraphicsLoopKind{c.kind}, c.frame, c.elapsed, c.total), c.expected)
        << c.kind << " " << c.frame << " " << c.elapsed << " " << c.total;
  }
}

}  // namespace
}  // namespace velmiro::animation::parts
