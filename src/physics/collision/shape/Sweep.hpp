#pragma once
// A shape's pose at the start and at the end of the coming step's motion,
// set by the body's swept synchronisation and read by continuous collision.

namespace physics::collision::shape {

struct Sweep {
  double x1 = 0;
  double y1 = 0;
  double a1 = 0;
  double x2 = 0;
  double y2 = 0;
  double a2 = 0;
  // Kept at 0; nothing reads it.
  double radius = 0;
};

}  // namespace physics::collision::shape
