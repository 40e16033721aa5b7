// A contact's touch cycle fed with contact infos by hand: counters and
// events, the disabling rules, the flipper-hit cycle, the re-aiming through
// a flipper's tables and the reflection-speed limit.
#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/support/TestFlipperShape.hpp"
#include "gacha_physics/util/ContactEventManager.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::dynamics::constraint::contact {
namespace {

using collision::shape::ShapeCircle;
using MathCompat = ::vavuzav::common::math::MathCompat;

// Sets the contact's infos as a detector would: one point, or none.
void feed(Contact& c, bool touching, double nx = 0, double ny = 1) {
  c.numContactInfo = touching ? 1 : 0;
  c.contactInfo1 = {0, 0, nx, ny, 0.1, 0};
}

// A flipper (shape 1) under a ball (shape 2); the normal points from the
// flipper up to the ball.
struct FlipperAndBall {
  vavuzav::Flipper flipper;
  testing::TestFlipperShape blade{&flipper};
  ShapeCircle ballShape{1};
  Body flipperBody{0, 0, &blade, BodyType::Kinematic};
  Body ball{0, -2, &ballShape};
  util::ContactEventManager events;
  Contact contact;

  FlipperAndBall() {
    flipper.left = true;
    flipper.flipper = &flipperBody;
    flipperBody.usePreviousAngularVelocity = true;
    // The hitting face of a left flipper faces up (-y).
    blade.lowerNormalX = 0;
    blade.lowerNormalY = -1;
    contact.shape1 = &blade;
    contact.shape2 = &ballShape;
    contact.attach();
  }
  void pass(bool touching) {
    feed(contact, touching, 0, -1);
    contact.updateContactPoints(events);
  }
};

TEST(GachaContact, AFlipperHitIsRegisteredOncePerTouchAndEndsWithIt) {
  FlipperAndBall s;
  s.pass(true);
  EXPECT_FALSE(s.contact.hitByFlipper);
  s.pass(false);
  s.flipper.rotationState = 1;
  s.ball.x = 0.5;
  s.pass(true);
  EXPECT_TRUE(s.contact.hitByFlipper);
  EXPECT_TRUE(s.contact.requestAdjustment);
  EXPECT_EQ(s.ball.lastHitFlipper, &s.flipper);
  EXPECT_EQ(s.ball.flipperHitPositionX, 0.5);
  EXPECT_EQ(s.ball.flipperHitPositionY, -2);
  // After the solver: the ball is marked; without tables its velocity stays.
  s.ball.linearVelocityX = 0.25;
  s.ball.linearVelocityY = -3;
  s.contact.afterStep();
  EXPECT_TRUE(s.ball.hitByFlipper);
  EXPECT_FALSE(s.contact.requestAdjustment);
  EXPECT_EQ(s.ball.linearVelocityX, 0.25);
  EXPECT_EQ(s.ball.linearVelocityY, -3);
  // While the touch lasts and the ball rises, the pair does not respond,
  // but it still touches.
  s.pass(true);
  EXPECT_TRUE(s.contact.contactPoint1.disabled);
  EXPECT_EQ(s.contact.numContactPoints, 1);
  EXPECT_EQ(s.ball.contactCount, 1);
  EXPECT_FALSE(s.contact.requestAdjustment);
  s.pass(false);
  EXPECT_EQ(s.ball.lastHitFlipper, nullptr);
  EXPECT_FALSE(s.contact.hitByFlipper);
  EXPECT_EQ(s.ball.contactCount, 0);
}

TEST(GachaContact, ABallLeavingTheHittingFaceFastIsNotPushed) {
  struct Case {
    double vy;
    bool disabled;
  };
  // The face's normal is (0, -1): leaving it means moving up (-y); d is the
  // speed along the normal, disabled above 1.
  const Case cases[] = {{-1.5, true}, {-1, false}, {0.5, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.vy);
    FlipperAndBall s;
    s.ball.linearVelocityY = k.vy;
    s.pass(true);
    EXPECT_EQ(s.contact.contactPoint1.disabled, k.disabled);
  }
}

// Tables that send the ball along a fixed direction.
class FixedTables : public vavuzav::IFlipperAdjuster {
 public:
  vavuzav::FlipperAdjustment interpolateData(double dx, double dy, const vavuzav::Flipper&) override {
    lastDx = dx;
    lastDy = dy;
    return value;
  }
  vavuzav::FlipperAdjustment value;
  double lastDx = 0;
  double lastDy = 0;
};

TEST(GachaContact, TheFlipperTablesReaimAndRescaleTheBall) {
  FixedTables tables;
  FlipperAndBall s;
  s.flipper.adjuster = &tables;
  s.flipper.rotationState = 1;
  s.flipperBody.x = 1;
  s.pass(true);
  // The neutral tables keep the velocity, up to the last bits of the
  // shared trigonometry.
  s.ball.linearVelocityX = 3;
  s.ball.linearVelocityY = -4;
  s.contact.afterStep();
  EXPECT_NEAR(s.ball.linearVelocityX, 3, 1e-12);
  EXPECT_NEAR(s.ball.linearVelocityY, -4, 1e-12);
  EXPECT_EQ(tables.lastDx, -1);
  EXPECT_EQ(tables.lastDy, -2);
  // Straight up at speed 5, then a normal speed twice as large plus 1, and
  // the direction turned fully to the target of 0.5 radians.
  tables.value = {0.5, 1, 2, 1};
  s.ball.linearVelocityX = 0;
  s.ball.linearVelocityY = -5;
  s.contact.requestAdjustment = true;
  s.contact.afterStep();
  EXPECT_DOUBLE_EQ(s.ball.linearVelocityX, -11 * MathCompat::sin(0.5));
  EXPECT_DOUBLE_EQ(s.ball.linearVelocityY, -11 * MathCompat::cos(0.5));
  // A right flipper turns the target the other way.
  s.flipper.left = false;
  s.ball.linearVelocityX = 0;
  s.ball.linearVelocityY = -5;
  s.contact.requestAdjustment = true;
  s.contact.afterStep();
  EXPECT_DOUBLE_EQ(s.ball.linearVelocityX, 11 * MathCompat::sin(0.5));
}

// Two balls, one of them limiting the speed with which others leave it.
struct TwoBalls {
  ShapeCircle a{1};
  ShapeCircle b{1};
  Body bodyA{0, 0, &a};
  Body bodyB{0, 3, &b};
  util::ContactEventManager events;
  Contact contact;

  TwoBalls() {
    contact.shape1 = &a;
    contact.shape2 = &b;
    contact.attach();
  }
  void pass(bool touching) {
    feed(contact, touching);
    contact.updateContactPoints(events);
  }
};

TEST(GachaContact, ALimitingBodyCapsTheOthersSpeedWhenTheTouchEnds) {
  struct Case {
    double vy, want;
  };
  const Case cases[] = {{-20, -10}, {-8, -8}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.vy);
    TwoBalls s;
    s.bodyA.limitReflectionVelocity = true;
    s.bodyA.maxReflectionVelocity = 10;
    s.pass(true);
    EXPECT_TRUE(s.contact.requestReflectionAdjustment);
    s.bodyA.linearVelocityY = 30;
    s.bodyB.linearVelocityY = k.vy;
    s.pass(false);
    EXPECT_DOUBLE_EQ(s.bodyB.linearVelocityY, k.want);
    // A's own setting never limits A.
    EXPECT_EQ(s.bodyA.linearVelocityY, 30);
  }
}

TEST(GachaContact, SensorsRespondUnlessTheirBounceMasksPart) {
  struct Case {
    bool sensor1, sensor2;
    std::uint32_t mask1, mask2;
    bool disabled;
  };
  const Case cases[] = {{true, true, 1, 2, true},
                        {true, true, 0xFFFFFFFFu, 0xFFFFFFFFu, false},
                        {true, false, 1, 2, false}};
  for (const Case& k : cases) {
    TwoBalls s;
    s.a.sensor = k.sensor1;
    s.b.sensor = k.sensor2;
    s.a.bounceBitMask = k.mask1;
    s.b.bounceBitMask = k.mask2;
    s.pass(true);
    EXPECT_EQ(s.contact.contactPoint1.disabled, k.disabled);
    // A disabled touch counts and reports like any other.
    EXPECT_EQ(s.a.contactCount, 1);
    EXPECT_TRUE(s.events.shapesTouching(s.a, &s.b));
    EXPECT_TRUE(s.events.bodiesTouching(s.bodyB));
  }
}

TEST(GachaContact, AContinuingTouchRefreshesItsPointAndABeginningOneStartsIt) {
  TwoBalls s;
  s.pass(true);
  EXPECT_FALSE(s.contact.contactPoint1.warmStarting);
  s.pass(true);
  EXPECT_TRUE(s.contact.contactPoint1.warmStarting);
  EXPECT_EQ(s.contact.contactInfo1.id, -1);
  EXPECT_EQ(s.events.newShapePairs.num, 1);
  s.pass(false);
  EXPECT_EQ(s.events.oldShapePairs.num, 1);
  EXPECT_FALSE(s.events.shapesTouching(s.a));
}

}  // namespace
}  // namespace gacha_physics::dynamics::constraint::contact
