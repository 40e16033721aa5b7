#pragma once
// A massless segment whose end points are given in the body's frame; it can
// be one-sided (`oneSide` 1 or -1). No support function; its box has no
// thickness and is not changed by the swept synchronisation.
#include <cstdint>

#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::shape {

class ShapeLine final : public Shape {
 public:
  // Fails with "始点と終点が一致した線分は作成できません" for equal end points
  // (also the default arguments).
  explicit ShapeLine(double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0, std::int32_t oneSide = 0);

  // Validates, then sets the local end points and their world twins, the
  // side, and zero mass.
  void setLine(double x1, double y1, double x2, double y2, std::int32_t oneSide = 0);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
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

}  // namespace physics::collision::shape
