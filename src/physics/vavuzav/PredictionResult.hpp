#pragma once
// What a hit prediction answers: whether raising the flippers now would
// strike the ball hard, and the ball's predicted positions at the hit step
// and the steps after it.
#include <vector>

namespace physics::vavuzav {

struct PredictionResult {
  bool willCollide = false;
  std::vector<double> xs;
  std::vector<double> ys;
};

}  // namespace physics::vavuzav
