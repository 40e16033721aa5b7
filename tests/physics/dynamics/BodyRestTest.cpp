// A body at rest keeps its shapes' placement between syncs: whatever
// changes after it came to rest, its shapes must end bit for bit where a
// body that never rested places them.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::dynamics {
namespace {

using collision::shape::Shape;
using collision::shape::ShapeCircle;
using collision::shape::ShapeDonut;
using collision::shape::ShapeLine;
using collision::shape::ShapeRect;

// A static body with one shape of each kind that may rest, off its origin
// and turned, plus a spare circle some changes add.
struct Rig {
  ShapeLine line{-3, 1, 4, 2.5};
  ShapeRect rect{6, 2};
  ShapeCircle circle{1.5};
  ShapeDonut ring{2, 0.5};
  ShapeCircle spare{0.75};
  std::unique_ptr<Body> body;

  Rig() {
    rect.xLocal = 2;
    rect.yLocal = -1;
    rect.angleLocal = 0.4;
    circle.xLocal = -2.5;
    ring.yLocal = 3;
    body = std::make_unique<Body>(10, 20, &line, BodyType::Static);
    body->angle = 0.3;
    body->addShape(rect);
    body->addShape(circle);
    body->addShape(ring);
  }
  void cycle() {
    body->syncShapesCCD();
    body->syncShapes();
  }
};

// Every field a sync writes, as bits: the body's rotations and each shape's
// pose, box, edges and sweep, a line's ends and a rectangle's bases.
std::vector<std::uint64_t> placement(const Body& b) {
  std::vector<double> v{b.r00, b.r01, b.r10, b.r11, b.nr00, b.nr01, b.nr10, b.nr11, b.na, b.previousAngularVelocity};
  for (const Shape* s = b._shapeList; s != nullptr; s = s->nextInBody) {
    const auto& a = s->aabb;
    v.insert(v.end(), {s->x, s->y, s->angle, s->useCCD ? 1.0 : 0.0, a.x1, a.x2, a.y1, a.y2, a.edgeX1.val,
                       a.edgeX2.val, a.edgeY1.val, a.edgeY2.val, s->sweep.x1, s->sweep.y1, s->sweep.a1, s->sweep.x2,
                       s->sweep.y2, s->sweep.a2});
    if (const auto* l = dynamic_cast<const ShapeLine*>(s)) v.insert(v.end(), {l->x1, l->y1, l->x2, l->y2});
    if (const auto* r = dynamic_cast<const ShapeRect*>(s)) {
      v.insert(v.end(), {r->basis00, r->basis01, r->basis10, r->basis11, r->nbasis00, r->nbasis01, r->nbasis10,
                         r->nbasis11});
    }
  }
  std::vector<std::uint64_t> bits;
  for (double d : v) bits.push_back(std::bit_cast<std::uint64_t>(d));
  return bits;
}

TEST(BodyRest, ShapesEndWhereABodyThatNeverRestedPlacesThem) {
  struct Change {
    std::string name;
    std::function<void(Rig&)> apply;
  };
  const std::vector<Change> changes{
      {"nothing", [](Rig&) {}},
      {"moved", [](Rig& r) { r.body->x += 1.5; }},
      {"turned", [](Rig& r) { r.body->angle = 0.7; }},
      {"given a velocity", [](Rig& r) { r.body->linearVelocityX = 0.25; }},
      {"given a spin", [](Rig& r) { r.body->angularVelocity = 0.1; }},
      {"given a negative zero spin", [](Rig& r) { r.body->angularVelocity = -0.0; }},
      {"made dynamic", [](Rig& r) { r.body->type = BodyType::Dynamic; }},
      {"line reset", [](Rig& r) { r.line.setLine(0, 0, 5, -1); }},
      {"rectangle resized", [](Rig& r) { r.rect.setSize(3, 7); }},
      {"circle resized", [](Rig& r) { r.circle.setRadius(4); }},
      {"ring widened", [](Rig& r) { r.ring.set_lineWidth(1.25); }},
      {"shape added", [](Rig& r) { r.body->addShape(r.spare); }},
      {"shape removed", [](Rig& r) { r.body->removeShape(r.circle); }},
      {"local pose written, rest forgotten",
       [](Rig& r) {
         r.rect.xLocal = -4;
         r.body->forgetRest();
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // At rest through several steps, then changed.
    Rig rested;
    for (int i = 0; i < 3; ++i) rested.cycle();
    c.apply(rested);
    // Placed once at the same pose, then changed: it never rested.
    Rig fresh;
    fresh.body->syncShapes();
    c.apply(fresh);
    for (int i = 0; i < 2; ++i) {
      rested.body->syncShapesCCD();
      fresh.body->syncShapesCCD();
      EXPECT_EQ(placement(*rested.body), placement(*fresh.body)) << "swept, round " << i;
      rested.body->syncShapes();
      fresh.body->syncShapes();
      EXPECT_EQ(placement(*rested.body), placement(*fresh.body)) << "plain, round " << i;
    }
  }
}

}  // namespace
}  // namespace physics::dynamics
