// The selective sweep broad phase: axis choice, sweep order, edge arrays
// and their growth, and boxes whose edges cannot be ordered normally.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/support/Scene.hpp"

namespace physics::collision::broadphase::selectivesweep {
namespace {

using physics::testing::RecordingContactManager;
using physics::testing::Shape;
using physics::testing::ShapePair;

struct SweepTest : ::testing::Test, physics::testing::BroadPhaseSetup<BroadPhaseSelectiveSweep> {

  void checkIndexes() {
    for (std::int32_t i = 0; i < bp.numEdges; ++i) {
      ASSERT_EQ(bp.axisX[static_cast<std::size_t>(i)]->index, i);
      ASSERT_EQ(bp.axisY[static_cast<std::size_t>(i)]->index, i);
    }
    for (std::size_t i = static_cast<std::size_t>(bp.numEdges); i < bp.axisX.size(); ++i) {
      ASSERT_EQ(bp.axisX[i], nullptr);
      ASSERT_EQ(bp.axisY[i], nullptr);
    }
  }
};

TEST_F(SweepTest, EqualOverlapTotalsSweepAlongY) {
  // Opening order A, B, C on x and C, B, A on y; three overlaps on each axis.
  Shape& a = boxed(0, 10, 20, 30);
  Shape& b = boxed(1, 11, 19, 29);
  Shape& c = boxed(2, 12, 18, 28);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&b, &c}, {&a, &c}, {&a, &b}}));
}

TEST_F(SweepTest, FewerOverlapsOnXSweepAlongX) {
  Shape& a = s.add(0, 10, 20, 30);
  Shape& b = s.add(1, 11, 19, 29);
  Shape& c = s.add(2, 12, 18, 28);
  // Far away on x, in the same band on y: more overlaps on y.
  Shape& d = s.add(100, 110, 20, 30);
  Shape& e = s.add(200, 210, 20, 30);
  for (Shape* sh : {&a, &b, &c, &d, &e}) bp.addAABB(sh->aabb);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&b, &a}, {&c, &a}, {&c, &b}}));
}

TEST_F(SweepTest, OverlapCountsFollowBoxesThatMoveBetweenDetections) {
  // A, B, C open in that order on x and the other way on y; D and E, far
  // off on one axis in the band of the three on the other, make that other
  // axis the busier one. Moving them between detections (no box added or
  // removed) must move the sweep to the other axis and back.
  Shape& a = boxed(0, 10, 20, 30);
  Shape& b = boxed(1, 11, 19, 29);
  Shape& c = boxed(2, 12, 18, 28);
  Shape& d = boxed(100, 110, 20, 30);
  Shape& e = boxed(200, 210, 20, 30);
  const std::vector<ShapePair> alongX{{&b, &a}, {&c, &a}, {&c, &b}};
  const std::vector<ShapePair> alongY{{&b, &c}, {&a, &c}, {&a, &b}};
  auto farOnX = [&] {
    d.aabb.set(100, 110, 20, 30);
    e.aabb.set(200, 210, 20, 30);
  };
  auto farOnY = [&] {
    d.aabb.set(0, 10, 100, 110);
    e.aabb.set(0, 10, 200, 210);
  };
  const std::vector<std::pair<std::function<void()>, std::vector<ShapePair>>> rounds{
      {farOnX, alongX}, {farOnY, alongY}, {farOnX, alongX}, {farOnY, alongY}};
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    rounds[i].first();
    cm.clear();
    bp.detectNewPairs();
    EXPECT_EQ(cm.pairs, rounds[i].second) << "round " << i;
    checkIndexes();
  }
}

TEST_F(SweepTest, ASweepInTheSameOrderTestsTheBoxesAsTheyStandNow) {
  // A and B overlap on x; D and E keep y the busier axis. B leaves and
  // rejoins A on y without changing the order on x.
  Shape& a = boxed(0, 10, 0, 10);
  Shape& b = boxed(5, 15, 0, 10);
  boxed(100, 110, 0, 10);
  boxed(200, 210, 0, 10);
  const std::vector<ShapePair> together{{&b, &a}};
  for (const auto& [y1, expected] : {std::pair{0.0, together}, std::pair{20.0, std::vector<ShapePair>{}},
                                     std::pair{0.0, together}}) {
    b.aabb.set(5, 15, y1, y1 + 10);
    cm.clear();
    bp.detectNewPairs();
    EXPECT_EQ(cm.pairs, expected) << "b at y " << y1;
  }
}

TEST_F(SweepTest, ABodyTurnedDynamicInPlaceIsTestedAgainstEveryOpenBox) {
  // S and T overlap but neither is dynamic: no pair, and S is tested only
  // against dynamic boxes. Made dynamic where it stands, S meets T.
  using dynamics::BodyType;
  Shape& t = boxed(0, 10, 0, 10, BodyType::Static);
  Shape& sh = boxed(5, 15, 0, 10, BodyType::Static);
  boxed(100, 110, 0, 10);
  bp.detectNewPairs();
  EXPECT_TRUE(cm.pairs.empty());
  sh.parent->type = BodyType::Dynamic;
  cm.clear();
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&sh, &t}}));
}

TEST_F(SweepTest, ClosingBoxSlotIsTakenByTheLastActive) {
  Shape& a = boxed(0, 5, 0, 10);
  Shape& b = boxed(1, 20, 0, 10);
  Shape& c = boxed(2, 20, 0, 10);
  Shape& d = boxed(10, 15, 0, 10);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&b, &a}, {&c, &a}, {&c, &b}, {&d, &c}, {&d, &b}}));
  // After a detection the arrays are sorted and renumbered.
  checkIndexes();
  for (std::size_t i = 1; i < static_cast<std::size_t>(bp.numEdges); ++i) {
    EXPECT_LE(bp.axisX[i - 1]->val, bp.axisX[i]->val);
    EXPECT_LE(bp.axisY[i - 1]->val, bp.axisY[i]->val);
  }
}

TEST_F(SweepTest, BoxesThatAreNotDynamicMeetTheDynamicOnesInSlotOrder) {
  // One band on y, so the sweep runs along x. Closing boxes hand their
  // slots to the last active one, so the dynamic boxes' slot order departs
  // from their opening order: S1 meets D1, D3, D2 and S2 meets D1, D4, D2.
  using dynamics::BodyType;
  Shape& d1 = boxed(0, 50, 0, 10);
  Shape& s0 = boxed(1, 5, 0, 10, BodyType::Static);
  Shape& d2 = boxed(2, 100, 0, 10);
  Shape& d3 = boxed(3, 30, 0, 10);
  Shape& s1 = boxed(10, 20, 0, 10, BodyType::Kinematic);
  Shape& d4 = boxed(25, 100, 0, 10);
  Shape& s2 = boxed(40, 45, 0, 10, BodyType::Static);
  Shape& s3 = boxed(60, 70, 0, 10, BodyType::Static);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&s0, &d1}, {&d2, &d1}, {&d2, &s0}, {&d3, &d1}, {&d3, &s0}, {&d3, &d2},
                                              {&s1, &d1}, {&s1, &d3}, {&s1, &d2}, {&d4, &d1}, {&d4, &d3}, {&d4, &d2},
                                              {&s2, &d1}, {&s2, &d4}, {&s2, &d2}, {&s3, &d2}, {&s3, &d4}}));
}

TEST_F(SweepTest, TouchingBoxesAreActiveTogetherButNotReported) {
  boxed(0, 5, 0, 5);
  boxed(5, 10, 0, 5);
  bp.detectNewPairs();
  EXPECT_TRUE(cm.pairs.empty());
}

TEST_F(SweepTest, FewerThanTwoBoxesNeitherSortsNorReports) {
  Shape& a = boxed(50, 60, 50, 60);
  Shape& b = boxed(0, 10, 0, 10);
  bp.detectNewPairs();
  // Removing b moves a's end edge into slot 0 and its begin edge into 1:
  // out of order, and a detection with one box must leave them so.
  bp.removeAABB(b.aabb);
  bp.detectNewPairs();
  EXPECT_EQ(bp.axisX[0], &a.aabb.edgeX2);
  EXPECT_EQ(bp.axisX[1], &a.aabb.edgeX1);
  EXPECT_EQ(bp.numPairs, 0);
}

TEST_F(SweepTest, RemovalKeepsEveryEdgeIndexRight) {
  std::vector<Shape*> shapes;
  for (int i = 0; i < 6; ++i) {
    shapes.push_back(&s.add(i * 3, i * 3 + 5, 0, 5));
    bp.addAABB(shapes.back()->aabb);
  }
  bp.detectNewPairs();
  // The last box in x order has its end edge in the last slot; the box added
  // last without a detection has its two edges in the last two slots.
  bp.removeAABB(shapes[5]->aabb);
  checkIndexes();
  EXPECT_EQ(bp.numEdges, 10);
  Shape& extra = boxed(100, 101, 100, 101);
  bp.removeAABB(extra.aabb);
  checkIndexes();
  bp.removeAABB(shapes[0]->aabb);
  checkIndexes();
  EXPECT_EQ(bp.numEdges, 8);
  cm.clear();
  bp.detectNewPairs();
  const std::vector<ShapePair> expected{{shapes[2], shapes[1]}, {shapes[3], shapes[2]}, {shapes[4], shapes[3]}};
  EXPECT_EQ(cm.pairs, expected);
}

TEST_F(SweepTest, EqualValuesKeepTheirArrayOrder) {
  Shape& p = boxed(50, 60, 50, 60);
  Shape& x = boxed(0, 10, 0, 10);
  Shape& y = boxed(0, 10, 0, 10);
  // Removing p moves y's edges in front of x's: y now opens first.
  bp.removeAABB(p.aabb);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&x, &y}}));
}

TEST_F(SweepTest, CapacitiesGrowAtTheStatedCounts) {
  std::vector<Shape*> shapes;
  for (int i = 0; i < 1025; ++i) {
    shapes.push_back(&s.add(i, i + 1.5, 0, 1));
    bp.addAABB(shapes.back()->aabb);
    if (i == 511) {
      EXPECT_EQ(bp.axisX.size(), 1024u);
    }
    if (i == 512) {
      EXPECT_EQ(bp.axisX.size(), 2048u);
      EXPECT_EQ(bp.axisY.size(), 2048u);
    }
    if (i == 1023) {
      EXPECT_EQ(bp.activeCapacity(), 1024u);
    }
  }
  EXPECT_EQ(bp.activeCapacity(), 2048u);
  checkIndexes();
  bp.detectNewPairs();
  ASSERT_EQ(cm.pairs.size(), 1024u);
  for (std::size_t i = 0; i < cm.pairs.size(); ++i) {
    EXPECT_EQ(cm.pairs[i], (ShapePair{shapes[i + 1], shapes[i]}));
  }
}

TEST_F(SweepTest, NonFiniteBoundsAreRefusedAtInsertion) {
  boxed(0, 1, 0, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf}) {
    Shape& b = s.add(0, 1, 0, 1);
    b.aabb.set(0, 1, bad, 1);
    std::string text;
    try {
      bp.addAABB(b.aabb);
    } catch (const lang::TextError& e) {
      text = e.text();
    }
    EXPECT_EQ(text, "Internal Error");
    EXPECT_EQ(b.aabb.parentBroadPhase, nullptr);
  }
  EXPECT_EQ(bp.numAABBs, 1);
  EXPECT_EQ(bp.numEdges, 2);
}

TEST_F(SweepTest, BrokenBoundsAfterInsertionDoNotDisturbTheOthers) {
  // A box that turns NaN after it was added, and a huge box whose margins
  // vanish with its end edge moved ahead of its begin edge: both are inert,
  // and every other pair is still found.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Shape& first = boxed(0, 1, 500, 501);
  Shape& huge = boxed(1e300, 1e300, 1e300, 1e300);
  bp.removeAABB(first.aabb);  // huge's end edge now sits in slot 0, its begin in 1
  ASSERT_EQ(bp.axisX[0], &huge.aabb.edgeX2);
  Shape& a = boxed(0, 10, 0, 10);
  Shape& b = boxed(5, 15, 5, 15);
  Shape& broken = boxed(0, 10, 0, 10);
  Shape& c = boxed(8, 20, 8, 20);
  broken.aabb.set(nan, nan, nan, nan);
  for (int round = 0; round < 2; ++round) {
    cm.clear();
    bp.detectNewPairs();
    std::vector<ShapePair> found = cm.pairs;
    for (auto& pr : found) {
      if (pr.first > pr.second) std::swap(pr.first, pr.second);
    }
    std::sort(found.begin(), found.end());
    std::vector<ShapePair> expected{{&a, &b}, {&b, &c}, {&a, &c}};
    for (auto& pr : expected) {
      if (pr.first > pr.second) std::swap(pr.first, pr.second);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    checkIndexes();
  }
}

}  // namespace
}  // namespace physics::collision::broadphase::selectivesweep
