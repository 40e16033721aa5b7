// Dispatch by shape kinds, the touch test into the spare contact, and the
// pairs without a detector.
#include <gtest/gtest.h>

#include <array>

#include "physics/collision/narrowphase/NarrowPhase.hpp"
#include "physics/support/Field.hpp"

namespace physics::collision::narrowphase {
namespace {

using dynamics::BodyType;
using dynamics::constraint::contact::Contact;
using physics::testing::Field;
using shape::Shape;
using shape::ShapeType;

// Of the 64 ordered pairs, 13 have a detector: seven with the circle first and six more with it
// second. The rest, including a circle with the plain Shape, expect null.
TEST(NarrowPhase, ChoosesByTheKindsOfBothShapesInOrder) {
  Field f;
  // One shape of every kind, indexed by ShapeType.
  std::array<Shape*, 8> s{};
  s[0] = &f.make<shape::ShapeCircle>(1);
  s[1] = &f.make<shape::ShapeLine>(0, 0, 1, 0);
  s[2] = &f.make<shape::ShapeFlipper>(6, 2, 40);
  s[3] = &f.make<shape::ShapeRect>(1, 1);
  s[4] = &f.make<shape::ShapeSector>(1, 1);
  s[5] = &f.make<shape::ShapeDonut>(1, 1);
  s[6] = &f.make<shape::ShapeWifi>(1, 1, 1);
  s[7] = &f.make<Shape>();
  // The loops below use the index as the kind, so a shape in the wrong slot has to stop the test
  // here.
  for (int i = 0; i < 8; ++i) ASSERT_EQ(static_cast<int>(s[i]->type), i);

  NarrowPhase n;
  const std::array<CollisionDetector*, 8> circleFirst{
      &n.circleCircleDetector, &n.circleLineDetector,  &n.circleFlipperDetector, &n.circleRectDetector,
      &n.circleSectorDetector, &n.circleDonutDetector, &n.circleWifiDetector,    nullptr};
  // Entry 0 is never read, because a pair with i == 0 takes its answer from circleFirst.
  const std::array<CollisionDetector*, 8> circleSecond{
      &n.circleCircleDetector, &n.lineCircleDetector,  &n.flipperCircleDetector, &n.rectCircleDetector,
      &n.sectorCircleDetector, &n.donutCircleDetector, &n.wifiCircleDetector,    nullptr};
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      SCOPED_TRACE(::testing::Message() << i << " " << j);
      CollisionDetector* expected = nullptr;
      if (i == 0) {
        expected = circleFirst[static_cast<std::size_t>(j)];
      } else if (j == 0) {
        expected = circleSecond[static_cast<std::size_t>(i)];
      }
      // Pointers are compared, so a detector of the right class but the opposite order fails.
      EXPECT_EQ(n.chooseDetector(*s[static_cast<std::size_t>(i)], *s[static_cast<std::size_t>(j)]), expected);
    }
  }
  EXPECT_FALSE(n.circleLineDetector.flipped);
  EXPECT_TRUE(n.lineCircleDetector.flipped);
  EXPECT_TRUE(n.wifiCircleDetector.flipped);
}

// The shapes cross at the origin, yet touching answers false, since no detector exists for the
// pair. Detection leaves the count 1 and overlap 7 as they were instead of clearing them, and the
// swept test leaves the ratio at 1 despite the motion.
TEST(NarrowPhase, PairsWithoutACircleAreLeftAlone) {
  Field f;
  shape::Shape& a = *f.body(0, 0, f.make<shape::ShapeRect>(10, 10))._shapeList;
  shape::Shape& b = *f.body(0, 0, f.make<shape::ShapeLine>(-5, 0, 5, 0), BodyType::Static)._shapeList;
  NarrowPhase n;
  Contact c;
  c.shape1 = &a;
  c.shape2 = &b;
  c.numContactInfo = 1;
  c.contactInfo1.overlap = 7;
  n.detect(c);
  EXPECT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.overlap, 7);
  EXPECT_FALSE(n.touching(a, b));
  a.parent->linearVelocityY = 100;
  a.parent->syncShapesCCD();
  n.CCD(c);
  EXPECT_EQ(a.parent->maxStepRatio, 1);
}

// At 8 apart the radii 5 + 3 are just met, which is no touch.
TEST(NarrowPhase, TouchingIsStrictAndWritesOnlyTheSpareContact) {
  Field f;
  shape::Shape& a = f.circleOf(f.ball(0, 0, 5));
  shape::Shape& b = f.circleOf(f.ball(8, 0, 3));
  NarrowPhase n;
  // Exactly touching.
  EXPECT_FALSE(n.touching(a, b));
  Contact live;
  live.shape1 = &a;
  live.shape2 = &b;
  b.parent->x = 7;
  // The shapes hold their own positions, so a moved body must be synced before the next query.
  b.parent->syncShapes();
  n.detect(live);
  ASSERT_EQ(live.numContactInfo, 1);
  const double overlap = live.contactInfo1.overlap;
  b.parent->x = 2;
  b.parent->syncShapes();
  // The centres are now 2 apart, so this query finds 8 - 2 = 6 and stores it in dummyContact,
  // while the live contact keeps the overlap found at 7 apart.
  EXPECT_TRUE(n.touching(b, a));
  EXPECT_EQ(live.contactInfo1.overlap, overlap);
  EXPECT_EQ(n.dummyContact.contactInfo1.overlap, 6);
}

}  // namespace
}  // namespace physics::collision::narrowphase
