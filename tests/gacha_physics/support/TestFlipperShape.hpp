#pragma once
// A flipper shape for tests of the parts that read flippers: its outline is
// a box of the core radius around the pivot, its side normals as set.
#include "gacha_physics/collision/shape/ShapeFlipper.hpp"

namespace gacha_physics::testing {

class TestFlipperShape final : public collision::shape::ShapeFlipper {
 public:
  explicit TestFlipperShape(vavuzav::Flipper* owner, double r = 1) : ShapeFlipper(r + 1, 1, 10 * (r + 1), owner) {}

  void sync(double, double, double, double, double, double) override {
    aabb.set(x - radius, x + radius, y - radius, y + radius);
  }
  void syncCCD(double, double, double, double, double, double, double, double, double, double, double, double,
               double, double) override {
    aabb.set(x - radius, x + radius, y - radius, y + radius);
  }
};

}  // namespace gacha_physics::testing
