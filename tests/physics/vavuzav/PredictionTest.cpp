// Hit prediction: when it stops, what it answers, that it leaves the real
// flippers and world as they were, and how it refuses misuse.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "physics/dynamics/Body.hpp"
#include "physics/dynamics/World.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Field.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::vavuzav {
namespace predictionTest {
namespace {

using dynamics::Body;
using dynamics::World;
using physics::testing::errorOf;

// Two flippers at rest and a ball on the left one's face.
struct Table {
  explicit Table(double ballX = 124, double ballY = 197) : left(w), right(w) {
    left.initFlipper(100, 200, true, 60, 8, 4);
    right.initFlipper(200, 200, false, 60, 8, 4);
    left.addFlipperToWorld();
    right.addFlipperToWorld();
    ball = &field.ball(ballX, ballY, 6);
    ball->useCCD = true;
    w._addBody(*ball);
    settle();
  }
  void frame() {
    left.update();
    right.update();
    w.step();
  }
  void settle() {
    for (int i = 0; i < 4; ++i) frame();
  }
  PredictionResult predict(double speed = 0.05) { return Flipper::predictCollision(flippers, speed, *ball); }

  physics::testing::Field field;
  World w;
  Flipper left;
  Flipper right;
  Body* ball = nullptr;
  std::vector<Flipper*> flippers{&left, &right};
};

// A track that keeps the ball copy far from the flippers and counts the
// frames it was asked for.
struct Track {
  Flipper::Track xs() {
    return [this](std::int32_t frame) {
      frames.push_back(frame);
      return 1000.0;
    };
  }
  Flipper::Track ys() {
    return [](std::int32_t) { return -1000.0; };
  }
  std::vector<std::int32_t> frames;
};

// Everything a prediction must leave as it found it.
struct Snapshot {
  explicit Snapshot(const Flipper& f)
      : body(f.flipper),
        rotationState(f.rotationState),
        nextRotationState(f.nextRotationState),
        targetAngle(f.targetAngle),
        pressed(f.pressed),
        autoReturn(f.autoReturn),
        angle(f.flipper->angle),
        angularVelocity(f.flipper->angularVelocity) {}
  bool operator==(const Snapshot&) const = default;
  const Body* body;
  std::int32_t rotationState;
  std::int32_t nextRotationState;
  double targetAngle;
  bool pressed;
  bool autoReturn;
  double angle;
  double angularVelocity;
};

std::vector<std::uint64_t> bits(const World& w) {
  std::vector<std::uint64_t> out;
  for (const Body* b = w._bodyList; b != nullptr; b = b->next) {
    for (double v : {b->x, b->y, b->angle, b->linearVelocityX, b->linearVelocityY, b->angularVelocity}) {
      out.push_back(std::bit_cast<std::uint64_t>(v));
    }
  }
  return out;
}

TEST(Prediction, RaisingOnABallThatRestsOnTheFaceIsAHit) {
  Table t;
  const PredictionResult r = t.predict();
  EXPECT_TRUE(r.willCollide);
  ASSERT_EQ(r.xs.size(), 2u);
  ASSERT_EQ(r.ys.size(), 2u);
  // Flung up and away from the face: higher one step later.
  EXPECT_LT(r.ys[1], r.ys[0]);
  EXPECT_LT(r.ys[0], 200);
  // The copies stay in the prediction world until its next clear.
  EXPECT_EQ(t.w.smallWorld.numBodies, 3);
  EXPECT_EQ(t.w.smallWorld.gravityY, t.w.gravityY);
  t.w.smallWorld.clear();
  EXPECT_EQ(t.w.smallWorld.numBodies, 0);
  EXPECT_EQ(t.w.smallWorld.numShapes, 0);
  EXPECT_EQ(t.w.smallWorld.get_bodyList(), nullptr);
}

TEST(Prediction, ABallFarFromTheFlippersIsNoHitAndStopsWhenTheyStandStill) {
  Table t(400, 100);
  Track track;
  const PredictionResult r = Flipper::predictCollision(t.flippers, 0.05, *t.ball, track.xs(), track.ys(), 7);
  EXPECT_FALSE(r.willCollide);
  EXPECT_TRUE(r.xs.empty());
  // Four steps up, one still step after the last turn, the still check.
  EXPECT_EQ(track.frames, (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12}));
}

TEST(Prediction, ABallOnATrackFollowsItUntilItFirstTouchesAFlipper) {
  // The real ball is far away; the track holds the copy on the left face.
  Table t(400, 100);
  std::vector<std::int32_t> frames;
  const PredictionResult r = Flipper::predictCollision(
      t.flippers, 0.05, *t.ball,
      [&](std::int32_t frame) {
        frames.push_back(frame);
        return 124.0;
      },
      [](std::int32_t) { return 197.0; });
  EXPECT_TRUE(r.willCollide);
  // Placed at rest before every step until the rising face met it; a hit
  // then ends the search long before the flippers stand still.
  ASSERT_FALSE(frames.empty());
  EXPECT_LT(frames.size(), 5u);
  EXPECT_EQ(frames.front(), 0);
  ASSERT_EQ(r.xs.size(), 2u);
  EXPECT_LT(r.ys[0], 197);
  EXPECT_EQ(t.ball->x, 400);
}

TEST(Prediction, StopsAtOnceWhenNothingCanTurn) {
  {
    Table t;
    Track track;
    std::vector<Flipper*> none;
    const PredictionResult r = Flipper::predictCollision(none, 0.05, *t.ball, track.xs(), track.ys());
    EXPECT_FALSE(r.willCollide);
    EXPECT_TRUE(r.ys.empty());
    EXPECT_EQ(track.frames, (std::vector<std::int32_t>{0}));
  }
  {
    // Raised and still through the previous step: the first rotation stops
    // it. Only arrived in the previous step: one step more.
    Table t(400, 100);
    t.left.onPressed();
    t.right.onPressed();
    for (int i = 0; i < 4; ++i) t.frame();
    Track arrived;
    Flipper::predictCollision(t.flippers, 0.05, *t.ball, arrived.xs(), arrived.ys());
    EXPECT_EQ(arrived.frames.size(), 2u);
    t.frame();
    Track still;
    Flipper::predictCollision(t.flippers, 0.05, *t.ball, still.xs(), still.ys());
    EXPECT_EQ(still.frames.size(), 1u);
  }
}

TEST(Prediction, LeavesTheFlippersAndTheWorldAsTheyWere) {
  // Two identical tables under the same presses; one predicts between
  // every two steps, hits and misses alike.
  Table quiet;
  Table busy;
  int hits = 0;
  for (int frame = 0; frame < 120; ++frame) {
    for (Table* t : {&quiet, &busy}) {
      if (frame % 40 == 10) t->left.onPressed();
      if (frame % 40 == 25) t->left.onReleased();
      if (frame % 40 == 30) t->right.upAndDown();
    }
    const Snapshot left(busy.left);
    const Snapshot right(busy.right);
    const std::vector<std::uint64_t> before = bits(busy.w);
    if (busy.predict().willCollide) ++hits;
    Track track;
    busy.predict(0.1);
    Flipper::predictCollision(busy.flippers, 0.02, *busy.ball, track.xs(), track.ys(), frame);
    EXPECT_EQ(Snapshot(busy.left), left) << frame;
    EXPECT_EQ(Snapshot(busy.right), right) << frame;
    EXPECT_EQ(bits(busy.w), before) << frame;
    quiet.frame();
    busy.frame();
    ASSERT_EQ(bits(busy.w), bits(quiet.w)) << frame;
  }
  EXPECT_GT(hits, 0);
}

TEST(Prediction, RefusesMisuseBeforeChangingAnything) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Table t;
  Track track;
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(t.flippers, 0.05, *t.ball, track.xs(), {}); }),
            "X座標とY座標は同時に指定する必要があります");
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(t.flippers, 0.05, *t.ball, {}, track.ys()); }),
            "X座標とY座標は同時に指定する必要があります");
  EXPECT_EQ(t.w.smallWorld.numBodies, 0);

  // A raised angle or a body angle that is not finite would never be
  // reached: refused, not searched for ever.
  for (double bad : {nan, inf, -inf}) {
    const Snapshot before(t.right);
    const double maxRad = t.right.maxRad;
    t.right.maxRad = bad;
    EXPECT_EQ(errorOf([&] { t.predict(); }), "フリッパーの角度が有限ではありません") << bad;
    t.right.maxRad = maxRad;
    const double angle = t.right.flipper->angle;
    t.right.flipper->angle = bad;
    EXPECT_EQ(errorOf([&] { t.predict(); }), "フリッパーの角度が有限ではありません") << bad;
    t.right.flipper->angle = angle;
    EXPECT_EQ(Snapshot(t.right), before);
    EXPECT_EQ(t.w.smallWorld.numBodies, 0);
  }

  Body stray(0, 0);
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(t.flippers, 0.05, stray); }),
            "追加されていない剛体は予測できません");
  Flipper bare(t.w);
  std::vector<Flipper*> withBare{&t.left, &bare};
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(withBare, 0.05, *t.ball); }), "フリッパーが初期化されていません");
}

TEST(Prediction, ARiseThatNeverEndsIsCutShortAndPutBack) {
  // Finite but so far away that the rise outlasts the search.
  Table t(400, 100);
  t.right.maxRad = 1e12;
  const Snapshot before(t.right);
  EXPECT_EQ(errorOf([&] { t.predict(); }), "フリッパーの予測が終わりません");
  EXPECT_EQ(Snapshot(t.right), before);
  EXPECT_EQ(Snapshot(t.left).body, t.left.flipper);
}

}  // namespace
}  // namespace predictionTest
}  // namespace physics::vavuzav
