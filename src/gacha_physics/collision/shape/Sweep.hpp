#pragma once
// How a shape moves over the coming step: its pose now (x1, y1, a1) and one
// step later (x2, y2, a2). Circles fill the positions; `radius` is written
// and never read.
namespace gacha_physics::collision::shape {

struct Sweep {
  double x1 = 0;
  double y1 = 0;
  double a1 = 0;
  double x2 = 0;
  double y2 = 0;
  double a2 = 0;
  double radius = 0;
};

}  // namespace gacha_physics::collision::shape
