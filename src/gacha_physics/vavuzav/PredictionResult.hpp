#pragma once
// A flipper hit prediction's answer: whether the ball would be struck and,
// if so, its positions over the tracked steps after the hit, in step order.
#include <vector>

namespace gacha_physics::vavuzav {

class PredictionResult {
 public:
  std::vector<double> xs;
  std::vector<double> ys;
  bool willCollide = false;
};

}  // namespace gacha_physics::vavuzav
