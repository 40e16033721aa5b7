#pragma once
// Owns the bodies and shapes of a test scene; declare it before the world,
// so that the world lets them go first.
#include <memory>
#include <utility>
#include <vector>

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/Body.hpp"

namespace gacha_physics::testing {

class Field {
 public:
  template <class S, class... Args>
  S& make(Args&&... args) {
    auto s = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *s;
    shapes_.push_back(std::move(s));
    return ref;
  }
  dynamics::Body& body(double x, double y, collision::shape::Shape& first,
                       dynamics::BodyType type = dynamics::BodyType::Dynamic) {
    return *bodies_.emplace_back(std::make_unique<dynamics::Body>(x, y, &first, type));
  }
  dynamics::Body& ball(double x, double y, double radius) {
    return body(x, y, make<collision::shape::ShapeCircle>(radius));
  }

 private:
  // Bodies go first: a body is destroyed before its shapes.
  std::vector<std::unique_ptr<collision::shape::Shape>> shapes_;
  std::vector<std::unique_ptr<dynamics::Body>> bodies_;
};

}  // namespace gacha_physics::testing
