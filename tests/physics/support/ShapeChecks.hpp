#pragma once
// A shape's box compared exactly: the boxes are worked out by hand from
// the shape's dimensions and pose, so any rounding is a fault.
#include <gtest/gtest.h>

#include "physics/collision/shape/Shape.hpp"

namespace physics::testing {

inline void expectBox(const collision::shape::Shape& s, double x1, double x2, double y1, double y2) {
  EXPECT_EQ(s.aabb.x1, x1);
  EXPECT_EQ(s.aabb.x2, x2);
  EXPECT_EQ(s.aabb.y1, y1);
  EXPECT_EQ(s.aabb.y2, y2);
}

}  // namespace physics::testing
