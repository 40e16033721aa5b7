// What every shape kind shares: defaults, the protocol failures of the base,
// support queries of kinds without a support function, copying and cloning.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/collision/shape/ShapeWifi.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/support/Errors.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::collision::shape {
namespace {

using physics::testing::errorOf;

TEST(ShapeModel, NewBaseShapeDefaults) {
  Shape s;
  EXPECT_EQ(s.type, ShapeType::Unknown);
  EXPECT_EQ(s.friction, 0.1);
  EXPECT_EQ(s.restitution, 0.3);
  EXPECT_EQ(s.collisionBitMask, 1u);
  EXPECT_EQ(s.bounceBitMask, 0xFFFFFFFFu);
  EXPECT_FALSE(s.disableSelfCollision);
  EXPECT_FALSE(s.sensor);
  EXPECT_FALSE(s.useCCD);
  EXPECT_EQ(s.gjkRadius, 0);
  // The box points back to the shape that holds it, so this link has to be set up anew for each
  // shape and can't be taken over from another one.
  EXPECT_EQ(s.aabb.parent, &s);
  for (double v : {s.aabb.x1, s.aabb.x2, s.aabb.y1, s.aabb.y2, s.sweep.x1, s.sweep.y1, s.sweep.a1, s.sweep.x2,
                   s.sweep.y2, s.sweep.a2, s.sweep.radius}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(lang::constructorName(ShapeType::Wifi), "Wifi");
  // Pins the position of Donut in the enumeration; inserting or reordering kinds before it breaks
  // this.
  EXPECT_EQ(lang::constructorIndex(ShapeType::Donut), 5u);
}

TEST(ShapeModel, BaseOperationsAndMissingSupportFunctionsFail) {
  Shape base;
  develop::gjk::GJKVertex v;
  // The base has no geometry to place or copy, so a kind that doesn't override these three
  // operations fails loudly instead of leaving a stale box or a sliced copy.
  EXPECT_EQ(errorOf([&] { base.sync(0, 0, 1, 0, 0, 1); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { base.syncCCD(0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { (void)base.clone(); }), "Internal Error");
  ShapeCircle circle(1);
  ShapeLine line(0, 0, 1, 0);
  ShapeDonut ring(1, 1);
  ShapeWifi arc(1, 1, 1);
  // Called through the base pointer, as general code would do it. Rectangles, sectors and flippers
  // are absent because they do answer support queries.
  for (const Shape* s : std::vector<const Shape*>{&base, &circle, &line, &ring, &arc}) {
    EXPECT_EQ(errorOf([&] { s->getSupportingVertex(1, 0, v); }), "GJK not supported");
    EXPECT_EQ(errorOf([&] { s->getSupportingVertexForCCD(1, 0, v); }), "GJK not supported");
  }
}

TEST(ShapeModel, CopyDataCopiesBaseDataOnly) {
  // The source gets values that differ from the destination's in each field checked below, so both
  // a forgotten copy and an unwanted one show up. Mass and inertia are set by hand to figures that
  // don't fit radius 2, which shows that they are copied and not recomputed.
  ShapeCircle src(2);
  src.x = 1;
  src.y = 2;
  src.angle = 3;
  src.xLocal = 4;
  src.yLocal = 5;
  src.angleLocal = 6;
  src.mass = 7;
  src.inertia = 8;
  src.friction = 0.9;
  src.restitution = 0.8;
  src.surfaceVelocityNormal = 0.7;
  src.surfaceVelocityTangent = 0.6;
  src.collisionBitMask = 12;
  src.disableSelfCollision = true;
  src.useCCD = true;
  src.sensor = true;
  src.bounceBitMask = 5;
  src.gjkRadius = 9;
  src.setSweep(1, 1, 1, 1, 1, 1);
  src.aabb.set(1, 2, 3, 4);
  src.contactCount = 3;
  src.added = true;

  // The destination is of another kind and already sits in a body with its own box, so the
  // geometry, links and box that must survive the copy are there to be lost.
  ShapeRect dst(4, 2);
  dynamics::Body body(0, 0, &dst);
  dst.aabb.set(-1, 1, -1, 1);
  src.copyData(dst);
  EXPECT_EQ(dst.x, 1);
  EXPECT_EQ(dst.y, 2);
  EXPECT_EQ(dst.angle, 3);
  EXPECT_EQ(dst.xLocal, 4);
  EXPECT_EQ(dst.yLocal, 5);
  EXPECT_EQ(dst.angleLocal, 6);
  EXPECT_EQ(dst.mass, 7);
  EXPECT_EQ(dst.inertia, 8);
  EXPECT_EQ(dst.friction, 0.9);
  EXPECT_EQ(dst.restitution, 0.8);
  EXPECT_EQ(dst.surfaceVelocityNormal, 0.7);
  EXPECT_EQ(dst.surfaceVelocityTangent, 0.6);
  EXPECT_EQ(dst.collisionBitMask, 12u);
  EXPECT_TRUE(dst.disableSelfCollision);
  EXPECT_TRUE(dst.useCCD);
  EXPECT_TRUE(dst.sensor);
  EXPECT_EQ(dst.bounceBitMask, 5u);
  // Not copied: kind, geometry, gjkRadius, sweep, box, links, contact data.
  EXPECT_EQ(dst.type, ShapeType::Rect);
  EXPECT_EQ(dst.width, 4);
  EXPECT_EQ(dst.gjkRadius, 0);
  EXPECT_EQ(dst.sweep.x1, 0);
  EXPECT_EQ(dst.aabb.x1, -1);
  EXPECT_EQ(dst.parent, &body);
  EXPECT_EQ(dst.contactCount, 0);
  EXPECT_FALSE(dst.added);
}

TEST(ShapeModel, ClonesKeepTheSourcesMassWhateverTheDensity) {
  vavuzav::Flipper f;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<Shape>()> make;
  };
  // Each entry builds a shape whose mass a plain rebuild at density 1 would miss, except the line,
  // which has mass 0. The ring and the arc band get density 2 through updateMass, 14 pi instead of
  // 7 pi.
  const std::vector<Case> cases{
      {"circle", [] { return std::make_unique<ShapeCircle>(2, 2); }},
      {"ring", [] {
         auto s = std::make_unique<ShapeDonut>(3, 1);
         s->updateMass(2);
         return std::unique_ptr<Shape>(std::move(s));
       }},
      {"arc band", [] {
         auto s = std::make_unique<ShapeWifi>(3, 1, 1);
         s->updateMass(2);
         return std::unique_ptr<Shape>(std::move(s));
       }},
      {"line", [] { return std::make_unique<ShapeLine>(0, 0, 3, 4, -1); }},
      {"rectangle", [] { return std::make_unique<ShapeRect>(4, 2, 2); }},
      {"sector", [] { return std::make_unique<ShapeSector>(10, 1, 2); }},
      {"flipper", [&f] { return std::make_unique<ShapeFlipper>(6, 2, 40, &f, 0.5, 2); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Shape> src = c.make();
    src->friction = 0.25;
    src->collisionBitMask = 6;
    // The body is only lent the shape, which src keeps owning; src is declared first and so is
    // destroyed after the body. Being in a body gives the source a parent, a position and a box,
    // which the checks on the clone rely on.
    dynamics::Body body(3, 4, src.get());
    std::unique_ptr<Shape> copy = src->clone();
    EXPECT_EQ(copy->type, src->type) << c.what;
    EXPECT_EQ(copy->mass, src->mass) << c.what;
    EXPECT_EQ(copy->inertia, src->inertia) << c.what;
    EXPECT_EQ(copy->friction, 0.25) << c.what;
    EXPECT_EQ(copy->collisionBitMask, 6u) << c.what;
    EXPECT_EQ(copy->x, src->x) << c.what;
    // copyData leaves gjkRadius out, so a flipper's clone has to get its 2 from being built with
    // the same dimensions.
    EXPECT_EQ(copy->gjkRadius, src->gjkRadius) << c.what;
    // The clone starts outside any body with an empty box, although the source's box is filled:
    // for the circle at x = 3 with radius 2, x2 is 5 there.
    EXPECT_EQ(copy->parent, nullptr) << c.what;
    EXPECT_EQ(copy->aabb.x2, 0) << c.what;
    EXPECT_EQ(copy->aabb.parent, copy.get()) << c.what;
  }
}

}  // namespace
}  // namespace physics::collision::shape
