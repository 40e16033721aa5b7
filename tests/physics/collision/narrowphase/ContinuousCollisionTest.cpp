// The distance query and the time-of-impact search of a circle against a
// convex shape seen at its end-of-step pose.
#include <gtest/gtest.h>

#include "physics/collision/narrowphase/CCDDetector.hpp"
#include "physics/collision/narrowphase/Distance.hpp"
#include "physics/support/Field.hpp"

namespace physics::collision::narrowphase {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using physics::testing::Field;

// A wide static rectangle whose face nearest the origin is the line y = 31.
Body& wall(Field& f) {
  Body& b = f.body(0, 41, f.make<shape::ShapeRect>(400, 20), BodyType::Static);
  b.syncShapesCCD();
  return b;
}

Body& movingBall(Field& f, double x, double y, double vx, double vy) {
  Body& b = f.ball(x, y, 5);
  b.linearVelocityX = vx;
  b.linearVelocityY = vy;
  b.syncShapesCCD();
  return b;
}

TEST(Distance, PointsAndPiecesOfAPathAgainstAFace) {
  Field f;
  const shape::Shape& rect = *wall(f)._shapeList;
  struct Case {
    double y0, y1, distance;
  } cases[] = {
      {0, 0, 31},
      {0, 20, 11},
      {20, 30, 1},
      {20, 25, 6},
      {25, 27.5, 3.5},
      // Through the face, inside, and within 0.1 of it: 0.
      {25, 40, 0},
      {35, 35, 0},
      {30.95, 30.95, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.y1);
    EXPECT_EQ(Distance::gjkDistance(0, k.y0, 0, k.y1, rect, Distance::Pose::EndOfStep, 0, 41), k.distance);
  }
}

TEST(Distance, ClosestPointsOfASettledQuery) {
  Field f;
  const shape::Shape& rect = *wall(f)._shapeList;
  const Distance::Result above = Distance::gjk(3, 10, 3, 10, rect, Distance::Pose::Present, 0, 41);
  EXPECT_EQ(above.distance, 21);
  EXPECT_EQ(above.onSegment.x, 3);
  EXPECT_EQ(above.onSegment.y, 10);
  EXPECT_EQ(above.onCore.x, 3);
  EXPECT_EQ(above.onCore.y, 31);
  // Beyond the corner (200, 31): the corner is the closest point.
  const Distance::Result corner = Distance::gjk(203, 27, 203, 27, rect, Distance::Pose::Present, 0, 41);
  EXPECT_EQ(corner.distance, 5);
  EXPECT_EQ(corner.onCore.x, 200);
  EXPECT_EQ(corner.onCore.y, 31);
  // Each query gives its own points: the first answer is as it was.
  EXPECT_EQ(above.onCore.x, 3);
}

TEST(Distance, AnUnsettledQueryAnswersMinusOneWithoutClosestPoints) {
  // A wide sector seen from afar: the search does not settle within its
  // twenty iterations.
  Field f;
  Body& b = f.body(66.482650773589029, 198.06256828690027,
                   f.make<shape::ShapeSector>(8.7401542716036786, 2.789255490304523), BodyType::Static);
  b.angle = 3.4811684851451057;
  b.syncShapes();
  const Distance::Result q = Distance::gjk(107.50344767864783, 231.36577237853496, 107.50344767864783,
                                           231.36577237853496, *b._shapeList, Distance::Pose::Present, b.x, b.y);
  EXPECT_EQ(q.distance, Distance::kUnsettled);
  EXPECT_FALSE(q.settled());
  EXPECT_EQ(q.onSegment.x, 0);
  EXPECT_EQ(q.onCore.y, 0);
}

TEST(CCDDetector, BisectsToThePieceThatReachesAtMostTheSlopDeep) {
  Field f;
  Body& w = wall(f);
  Body& ball = movingBall(f, 0, 0, 0, 40);
  CCDDetector::processCCD(f.circleOf(ball), *w._shapeList);
  // Pieces ending at 0.5 (11, clear), 0.75 (1, deep), 0.625 (6, clear),
  // 0.6875 (3.5, accepted).
  EXPECT_EQ(ball.maxStepRatio, 0.6875);
  ball.integrate(ball.maxStepRatio);
  // 1.5 units inside the face.
  EXPECT_EQ(ball.y + 5 - 31, 1.5);
  // The obstacle's body is never limited, and the velocity is kept.
  EXPECT_EQ(w.maxStepRatio, 1);
  EXPECT_EQ(ball.linearVelocityY, 40);
}

TEST(CCDDetector, LeavesTheRatioAloneUnlessThePathComesWithinReach) {
  struct Case {
    const char* name;
    double y, vy;
  } cases[] = {
      {"within reach at the start", 27, 40},
      {"path stays clear", 0, 20},
      {"not moving and clear", 0, 0},
      {"moving away", 0, -40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    Body& w = wall(f);
    Body& ball = movingBall(f, 0, k.y, 0, k.vy);
    CCDDetector::processCCD(f.circleOf(ball), *w._shapeList);
    EXPECT_EQ(ball.maxStepRatio, 1);
  }
}

TEST(CCDDetector, FirstTouchInTheLastPieceStopsTheBall) {
  // The path ends 4.99 from the face: it comes within reach only in the
  // last 1/1024 of the motion, and no piece reaches deeper than the slop.
  Field f;
  Body& w = f.body(0, 54.99, f.make<shape::ShapeRect>(400, 20), BodyType::Static);
  w.syncShapesCCD();
  Body& ball = movingBall(f, 0, 0, 0, 40);
  CCDDetector::processCCD(f.circleOf(ball), *w._shapeList);
  EXPECT_EQ(ball.maxStepRatio, 0);
}

TEST(CCDDetector, KeepsALowerRatioFromAnotherObstacle) {
  Field f;
  Body& w = wall(f);
  Body& ball = movingBall(f, 0, 0, 0, 40);
  ball.maxStepRatio = 0.3;
  CCDDetector::processCCD(f.circleOf(ball), *w._shapeList);
  EXPECT_EQ(ball.maxStepRatio, 0.3);
}

TEST(CCDDetector, ReadsTheObstacleAtTheEndOfItsStep) {
  // A kinematic block moving 30 toward the ball: at the end of the step
  // its face stands at y = 1 + 30.
  Field f;
  Body& block = f.body(0, 11, f.make<shape::ShapeRect>(400, 20), BodyType::Kinematic);
  block.linearVelocityY = 30;
  block.syncShapesCCD();
  Body& ball = movingBall(f, 0, 0, 0, 40);
  CCDDetector::processCCD(f.circleOf(ball), *block._shapeList);
  EXPECT_EQ(ball.maxStepRatio, 0.6875);
}

}  // namespace
}  // namespace physics::collision::narrowphase
