#pragma once
// Test scenes for the broad phases and the collision library: shapes on
// bodies whose boxes are set directly, and a contact manager that records
// the pairs it is handed.
#include <memory>
#include <utility>
#include <vector>

#include "physics/collision/broadphase/IContactManager.hpp"
#include "physics/collision/broadphase/Pair.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::testing {

using collision::shape::Shape;
using ShapePair = std::pair<const Shape*, const Shape*>;

class RecordingContactManager : public collision::broadphase::IContactManager {
 public:
  void addNewPair(collision::broadphase::Pair& p) override {
    if (recording) pairs.emplace_back(p.shape1, p.shape2);
    objects.push_back(&p);
    ++calls;
  }
  void clear() {
    pairs.clear();
    objects.clear();
  }
  bool recording = true;
  std::vector<ShapePair> pairs;
  std::vector<collision::broadphase::Pair*> objects;
  long calls = 0;
};

// Owns bodies and shapes; each entry is one shape on its own body (a body
// is destroyed before its shapes).
class Scene {
 public:
  struct Entry {
    std::unique_ptr<Shape> shape;
    std::unique_ptr<dynamics::Body> body;
  };

  Shape& add(double x1, double x2, double y1, double y2, dynamics::BodyType type = dynamics::BodyType::Dynamic) {
    Entry e;
    e.shape = std::make_unique<collision::shape::ShapeCircle>(1);
    e.body = std::make_unique<dynamics::Body>(0, 0, e.shape.get(), type);
    e.shape->aabb.set(x1, x2, y1, y2);
    entries.push_back(std::move(e));
    return *entries.back().shape;
  }
  // A second shape on the body of `on`.
  Shape& addToBodyOf(Shape& on, double x1, double x2, double y1, double y2) {
    Entry e;
    e.shape = std::make_unique<collision::shape::ShapeCircle>(1);
    on.parent->addShape(*e.shape);
    e.shape->aabb.set(x1, x2, y1, y2);
    entries.push_back(std::move(e));
    return *entries.back().shape;
  }
  std::vector<Entry> entries;
};

// One broad phase of the given type over a scene, recording its pairs. The
// scene goes first at the end, so its shapes leave the broad phase.
template <class BroadPhaseType>
struct BroadPhaseSetup {
  // A shape on its own body whose box goes straight into the broad phase.
  Shape& boxed(double x1, double x2, double y1, double y2, dynamics::BodyType type = dynamics::BodyType::Dynamic) {
    Shape& shape = s.add(x1, x2, y1, y2, type);
    bp.addAABB(shape.aabb);
    return shape;
  }
  RecordingContactManager cm;
  BroadPhaseType bp{cm};
  Scene s;
};

}  // namespace physics::testing
