#pragma once
// The flipper's outline as the collision parts of the engine read it: the
// flipper it belongs to, its core radius and the outward normals of its two
// long sides (as long as the radius, not unit vectors), which the flipper's
// detector leaves as it found them. The outline's own geometry (its
// synchronisation, support function and copy) belongs to the flipper shape
// kind; until a subclass supplies it, those operations are the base's.
#include "gacha_physics/collision/shape/Shape.hpp"

namespace gacha_physics::vavuzav {
class Flipper;
}

namespace gacha_physics::collision::shape {

class ShapeFlipper : public Shape {
 public:
  explicit ShapeFlipper(vavuzav::Flipper* owner = nullptr, double angleLocal = 0);

  vavuzav::Flipper* flipper;
  double radius = 0;
  double lowerNormalX = 0;
  double lowerNormalY = 0;
  double upperNormalX = 0;
  double upperNormalY = 0;
};

}  // namespace gacha_physics::collision::shape
