#include "gacha_physics/collision/shape/ShapeFlipper.hpp"

namespace gacha_physics::collision::shape {

ShapeFlipper::ShapeFlipper(vavuzav::Flipper* owner, double al) : Shape(0, 0, al), flipper(owner) {
  type = ShapeType::Flipper;
  useCCD = true;
}

}  // namespace gacha_physics::collision::shape
