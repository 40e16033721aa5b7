#pragma once
// A segment whose ends are given in the body's frame. `oneSide` 0 is solid
// on both faces; 1 or -1 lets a circle through from the face where the
// cross product of (end - start) and (centre - start), times oneSide, is
// positive. A line has no mass, and its own local pose plays no part.
#include <cstdint>

#include "gacha_physics/collision/shape/Shape.hpp"

namespace gacha_physics::collision::shape {

class ShapeLine final : public Shape {
 public:
  // Fails with "始点と終点が一致した線分は作成できません" for coinciding ends.
  explicit ShapeLine(double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0, std::int32_t oneSide = 0);

  // Fails, changing nothing, for coinciding ends; the world ends take the
  // local ones until the next sync.
  void setLine(double x1, double y1, double x2, double y2, std::int32_t oneSide = 0);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  // Keeps the ends and the box of the last sync: a line has no sweep.
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  double x1Local = 0;
  double y1Local = 0;
  double x2Local = 0;
  double y2Local = 0;
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  std::int32_t oneSide = 0;
};

}  // namespace gacha_physics::collision::shape
