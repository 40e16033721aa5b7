// The contact manager: one contact per pair, the overlap test that spares
// new contacts, destruction when shapes part or leave, the pool's reuse
// order, and the selection of the continuous pass.
#include <gtest/gtest.h>

#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/Pair.hpp"
#include "physics/collision/narrowphase/NarrowPhase.hpp"
#include "physics/dynamics/ContactManager.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Field.hpp"

namespace physics::dynamics {
namespace {

using collision::broadphase::Pair;
using collision::shape::Shape;
using constraint::contact::Contact;
using physics::testing::errorOf;
using physics::testing::Field;

struct Manager {
  Manager() : broadPhase(manager) {}
  void report(Shape& a, Shape& b) {
    Pair p;
    p.shape1 = &a;
    p.shape2 = &b;
    manager.addNewPair(p);
  }
  void update() { manager.updateContacts(broadPhase, narrowPhase); }
  // Three balls: a at the origin, b beside it and c above it, each of b
  // and c touching a (in this body order).
  struct Three {
    Shape& a;
    Shape& b;
    Shape& c;
  };
  Three threeBalls() {
    Shape& a = f.circleOf(f.ball(0, 0, 5));
    Shape& b = f.circleOf(f.ball(8, 0, 5));
    Shape& c = f.circleOf(f.ball(0, 8, 5));
    return {a, b, c};
  }
  // Shapes before the manager: it takes its links out of them at the end.
  Field f;
  ContactManager manager;
  collision::broadphase::BroadPhaseBruteForce broadPhase;
  collision::narrowphase::NarrowPhase narrowPhase;
};

TEST(ContactManager, APairReportedTwiceOrInBothOrdersHasOneContact) {
  Manager m;
  auto [a, b, c] = m.threeBalls();
  m.report(a, b);
  m.report(a, b);
  m.report(b, a);
  m.report(c, a);
  ASSERT_EQ(m.manager.numContacts, 2);
  // In the order of creation, each with the pair's order.
  EXPECT_EQ(m.manager.contacts->shape1, &a);
  EXPECT_EQ(m.manager.contacts->shape2, &b);
  EXPECT_EQ(m.manager.lastContact->shape1, &c);
  EXPECT_TRUE(m.manager.contacts->newContact);
}

TEST(ContactManager, ANewContactIsDetectedOnceWhateverItsBoxes) {
  Manager m;
  Shape& a = m.f.circleOf(m.f.ball(0, 0, 5));
  Shape& b = m.f.circleOf(m.f.ball(100, 0, 5));
  m.report(a, b);
  Contact* c = m.manager.contacts;
  c->numContactInfo = 1;
  m.update();
  // Kept, run through the narrow phase (which found nothing), no longer new.
  EXPECT_EQ(m.manager.numContacts, 1);
  EXPECT_EQ(c->numContactInfo, 0);
  EXPECT_FALSE(c->newContact);
  // At the next update the overlap test applies.
  m.update();
  EXPECT_EQ(m.manager.numContacts, 0);
  EXPECT_EQ(m.manager.unusedContacts, c);
  EXPECT_EQ(a.contactLink, nullptr);
}

TEST(ContactManager, BoxesThatOnlyShareAnEdgeDoNotOverlap) {
  Manager m;
  Shape& a = m.f.circleOf(m.f.ball(0, 0, 5));
  Shape& b = m.f.circleOf(m.f.ball(10, 0, 5));
  m.report(a, b);
  m.update();
  ASSERT_EQ(m.manager.numContacts, 1);
  m.update();
  EXPECT_EQ(m.manager.numContacts, 0);
}

TEST(ContactManager, APairTheFilterNowRefusesLosesItsContact) {
  Manager m;
  Shape& a = m.f.circleOf(m.f.ball(0, 0, 5));
  Shape& b = m.f.circleOf(m.f.ball(8, 0, 5));
  m.report(a, b);
  m.update();
  ASSERT_EQ(m.manager.contacts->numContactPoints, 1);
  b.collisionBitMask = 2;
  m.update();
  EXPECT_EQ(m.manager.numContacts, 0);
  // Touching ended with the contact.
  EXPECT_TRUE(m.manager.contactEventManager.isShapeContactDestroyed(a, &b));
  EXPECT_EQ(a.contactCount, 0);
}

TEST(ContactManager, RemovingAShapeDestroysItsContactsAtOnce) {
  Manager m;
  auto [a, b, c] = m.threeBalls();
  Shape& d = m.f.circleOf(m.f.ball(50, 50, 5));
  m.report(a, b);
  m.report(c, a);
  m.report(b, c);
  m.report(d, b);
  m.update();
  m.manager.contactEventManager.update();
  m.manager.onShapeRemoved(a);
  EXPECT_EQ(m.manager.numContacts, 2);
  EXPECT_EQ(a.contactLink, nullptr);
  EXPECT_TRUE(m.manager.contactEventManager.isShapeContactDestroyed(a, &b));
  EXPECT_TRUE(m.manager.contactEventManager.isShapeContactDestroyed(c, &a));
  EXPECT_FALSE(m.manager.contactEventManager.isShapeContactDestroyed(b, &c));
  EXPECT_EQ(m.manager.contacts->shape1, &b);
  EXPECT_EQ(m.manager.lastContact->shape1, &d);
}

TEST(ContactManager, TheContactDestroyedLastIsReusedFirst) {
  Manager m;
  auto [a, b, c] = m.threeBalls();
  m.report(a, b);
  m.report(a, c);
  Contact* first = m.manager.contacts;
  Contact* second = m.manager.lastContact;
  m.manager.onShapeRemoved(b);
  m.manager.onShapeRemoved(c);
  m.report(b, c);
  EXPECT_EQ(m.manager.contacts, second);
  m.report(c, a);
  EXPECT_EQ(m.manager.lastContact, first);
  EXPECT_EQ(m.manager.unusedContacts, nullptr);
  EXPECT_EQ(first->prev, second);
}

TEST(ContactManager, AContactWhoseShapeLostItsBodyStopsTheUpdate) {
  Manager m;
  auto [a, b, c] = m.threeBalls();
  m.report(a, b);
  m.report(a, c);
  c.parent->removeShape(c);
  EXPECT_EQ(errorOf([&] { m.update(); }), "Internal Error");
  // The contact before it was updated.
  EXPECT_EQ(m.manager.contacts->numContactPoints, 1);
  EXPECT_TRUE(m.manager.lastContact->newContact);
  // Put the shape back so the manager can let it go.
  m.f.bodies[2]->addShape(c);
}

TEST(ContactManager, TheContinuousPassTakesSweptContactsThatAreNewOrApart) {
  Manager m;
  Body& ball = m.f.ball(0, 0, 5);
  Body& wall = m.f.body(0, 41, m.f.make<collision::shape::ShapeRect>(400, 20), BodyType::Static);
  Body& other = m.f.body(0, -41, m.f.make<collision::shape::ShapeRect>(400, 20), BodyType::Static);
  ball.linearVelocityY = 40;
  ball.syncShapesCCD();
  wall.syncShapesCCD();
  other.syncShapesCCD();
  m.report(*ball._shapeList, *wall._shapeList);
  EXPECT_TRUE(m.manager.contacts->useCCD);
  m.manager.CCD(m.narrowPhase);
  EXPECT_EQ(ball.maxStepRatio, 0.6875);
  EXPECT_FALSE(m.manager.contacts->newContact);

  // Not new, but without contact points: examined again.
  ball.maxStepRatio = 1;
  m.manager.CCD(m.narrowPhase);
  EXPECT_EQ(ball.maxStepRatio, 0.6875);

  // With contact points: left to the discrete test.
  ball.maxStepRatio = 1;
  m.manager.contacts->numContactPoints = 1;
  m.manager.CCD(m.narrowPhase);
  EXPECT_EQ(ball.maxStepRatio, 1);
  m.manager.contacts->numContactPoints = 0;

  // Made while neither shape carried a sweep: never examined.
  ball.syncShapes();
  other.syncShapes();
  m.report(*ball._shapeList, *other._shapeList);
  EXPECT_FALSE(m.manager.lastContact->useCCD);
}

}  // namespace
}  // namespace physics::dynamics
