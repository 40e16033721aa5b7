#pragma once
// How a shape moves over the coming step, for both engines: its pose now
// (x1, y1, a1) and one step later (x2, y2, a2), set by the body's swept
// synchronisation and read by continuous collision. `radius` is kept and
// read by nothing.
namespace physics::common {

struct Sweep {
  double x1 = 0;
  double y1 = 0;
  double a1 = 0;
  double x2 = 0;
  double y2 = 0;
  double a2 = 0;
  double radius = 0;
};

}  // namespace physics::common
