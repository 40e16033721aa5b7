#pragma once
// Owns the bodies and shapes of a test table. Declare it before the world
// that holds its bodies, so that the world is destroyed first and lets
// them go.
#include <memory>
#include <utility>
#include <vector>

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/collision/shape/ShapeWifi.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::testing {

class Field {
 public:
  using Body = dynamics::Body;
  using BodyType = dynamics::BodyType;
  using Shape = collision::shape::Shape;

  template <class S, class... Args>
  S& make(Args&&... args) {
    auto s = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *s;
    shapes.push_back(std::move(s));
    return ref;
  }

  // A body carrying the shape, its shapes placed at its pose.
  Body& body(double x, double y, Shape& shape, BodyType type = BodyType::Dynamic) {
    bodies.push_back(std::make_unique<Body>(x, y, &shape, type));
    bodies.back()->syncShapes();
    return *bodies.back();
  }

  Body& ball(double x, double y, double radius, BodyType type = BodyType::Dynamic) {
    return body(x, y, make<collision::shape::ShapeCircle>(radius), type);
  }
  collision::shape::ShapeCircle& circleOf(const Body& b) const {
    return static_cast<collision::shape::ShapeCircle&>(*b._shapeList);
  }

  // Shapes first: a body is destroyed before its shapes.
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Body>> bodies;
};

}  // namespace physics::testing
