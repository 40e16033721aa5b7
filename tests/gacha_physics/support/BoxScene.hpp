#pragma once
// Shapes on bodies of their own whose boxes are set directly, for the broad
// phases; the shapes and bodies outlive any broad phase declared after the
// scene.
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "gacha_physics/collision/broadphase/BroadPhase.hpp"
#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/Body.hpp"

namespace gacha_physics::testing {

using collision::shape::Shape;

class BoxScene {
 public:
  Shape& add(double x1, double x2, double y1, double y2, dynamics::BodyType type = dynamics::BodyType::Dynamic) {
    auto& shape = shapes_.emplace_back(std::make_unique<collision::shape::ShapeCircle>(1));
    auto& body = bodies_.emplace_back(std::make_unique<dynamics::Body>(0, 0, shape.get(), type));
    (void)body;
    shape->aabb.set(x1, x2, y1, y2);
    return *shape;
  }

 private:
  // Bodies go first: a body is destroyed before its shapes.
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<dynamics::Body>> bodies_;
};

using ShapePair = std::pair<const Shape*, const Shape*>;

// The last pass's pairs, in the order found.
inline std::vector<ShapePair> pairsOf(const collision::broadphase::BroadPhase& bp) {
  std::vector<ShapePair> out;
  for (auto* p = bp.pairs; p != nullptr; p = p->nextPair) out.emplace_back(p->shape1, p->shape2);
  return out;
}

// The same, without the order of the pairs or of their shapes.
inline std::set<ShapePair> pairSetOf(const collision::broadphase::BroadPhase& bp) {
  std::set<ShapePair> out;
  for (auto [a, b] : pairsOf(bp)) out.insert(a < b ? ShapePair{a, b} : ShapePair{b, a});
  return out;
}

}  // namespace gacha_physics::testing
