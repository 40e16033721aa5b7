// The broad phases: the pair filter, registration, the brute force's and the
// sweep's orders, the pool of pairs, growth, refused bounds, and agreement
// of the two on moving scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>

#include "gacha_physics/collision/broadphase/bruteforce/BroadPhaseBruteForce.hpp"
#include "gacha_physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "gacha_physics/dynamics/ContactManager.hpp"
#include "gacha_physics/support/BoxScene.hpp"
#include "gacha_physics/support/Errors.hpp"
#include "gacha_physics/support/TestFlipperShape.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"

namespace gacha_physics::collision::broadphase {
namespace {

using bruteforce::BroadPhaseBruteForce;
using dynamics::Body;
using dynamics::BodyType;
using selectivesweep::BroadPhaseSelectiveSweep;
using shape::Shape;
using shape::ShapeCircle;
using testing::BoxScene;
using testing::errorOf;
using testing::pairsOf;
using testing::pairSetOf;
using testing::ShapePair;

// Asks doesCollide about pairs directly, without boxes or a pass. Each case is asked in both
// orders, since the answer may not depend on which shape comes first.
TEST(GachaPairFilter, FollowsItsSixRules) {
  // Body types, collision masks and disableSelfCollision flags of the two shapes, and the expected
  // answer. A true flag means self collision is off. Masks must share a bit: 1 & 2 is 0 and fails,
  // 1 & 3 is 1 and passes. The flags refuse a pair only when both are set and the masks are equal.
  struct Case {
    const char* what;
    BodyType t1, t2;
    std::uint32_t m1, m2;
    bool self1, self2;
    bool want;
  };
  const BodyType D = BodyType::Dynamic;
  const BodyType S = BodyType::Static;
  const BodyType K = BodyType::Kinematic;
  const Case cases[] = {
      {"ball and wall", D, S, 1, 1, false, false, true},
      {"kinematic and static", K, S, 1, 1, false, false, false},
      {"two kinematic", K, K, 1, 1, false, false, false},
      {"mask 0", D, D, 0, 1, false, false, false},
      {"masks 1 and 2", D, D, 1, 2, false, false, false},
      {"masks 1 and 3", D, D, 1, 3, false, false, true},
      {"both without self collision, equal masks", D, D, 1, 1, true, true, false},
      {"both without self collision, masks 1 and 3", D, D, 1, 3, true, true, true},
      {"one without self collision", D, D, 1, 1, true, false, true},
  };
  dynamics::ContactManager cm;
  BroadPhaseBruteForce bp(cm);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShapeCircle a(1);
    ShapeCircle b(1);
    a.collisionBitMask = k.m1;
    b.collisionBitMask = k.m2;
    a.disableSelfCollision = k.self1;
    b.disableSelfCollision = k.self2;
    // The filter reads the type from the shape's body, so each shape needs one before the question
    // is asked.
    Body ba(0, 0, &a, k.t1);
    Body bb(0, 0, &b, k.t2);
    EXPECT_EQ(bp.doesCollide(a, b), k.want);
    EXPECT_EQ(bp.doesCollide(b, a), k.want);
  }
  ShapeCircle a(1);
  ShapeCircle b(1);
  // Two shapes of one body never make a pair, whatever their masks.
  Body one(0, 0, &a);
  one.addShape(b);
  EXPECT_FALSE(bp.doesCollide(a, b));
  // A shape without a body is refused too.
  ShapeCircle loose(1);
  EXPECT_FALSE(bp.doesCollide(a, loose));
}

TEST(GachaPairFilter, ABallLastHitByAFlipperPassesTheOtherFlippers) {
  vavuzav::Flipper mine;
  vavuzav::Flipper other;
  testing::TestFlipperShape mineShape(&mine);
  testing::TestFlipperShape otherShape(&other);
  Body mineBody(0, 0, &mineShape, BodyType::Kinematic);
  Body otherBody(0, 0, &otherShape, BodyType::Kinematic);
  // Ties the Flipper to the body that carries its shape; the test shapes already point back to
  // their Flipper.
  mine.flipper = &mineBody;
  other.flipper = &otherBody;
  ShapeCircle ball(1);
  ShapeCircle wall(1);
  Body ballBody(0, 0, &ball);
  Body wallBody(0, 0, &wall, BodyType::Static);
  dynamics::ContactManager cm;
  BroadPhaseBruteForce bp(cm);
  EXPECT_TRUE(bp.doesCollide(ball, otherShape));
  // From here on the ball belongs to `mine`: the other flipper is refused in both argument orders,
  // while its own flipper and the wall still collide with it.
  ballBody.lastHitFlipper = &mine;
  EXPECT_FALSE(bp.doesCollide(ball, otherShape));
  EXPECT_FALSE(bp.doesCollide(otherShape, ball));
  EXPECT_TRUE(bp.doesCollide(ball, mineShape));
  EXPECT_TRUE(bp.doesCollide(mineShape, ball));
  EXPECT_TRUE(bp.doesCollide(ball, wall));
}

TEST(GachaBruteForce, TestsEachPairOnceWithTheLaterBoxFirstAndReusesItsPairs) {
  BoxScene scene;
  Shape& a = scene.add(0, 10, 0, 10);
  Shape& b = scene.add(1, 11, 1, 11);
  Shape& c = scene.add(2, 12, 2, 12);
  Shape& touching = scene.add(12, 13, 0, 1);
  dynamics::ContactManager cm;
  BroadPhaseBruteForce bp(cm);
  // A pass with no boxes must work and leave the pair list empty.
  bp.detectNewPairs();
  EXPECT_EQ(bp.pairs, nullptr);
  for (Shape* s : {&a, &b, &c, &touching}) bp.addAABB(s->aabb);
  bp.detectNewPairs();
  // Boxes are taken in the order they were added, each against those before it: b with a, then c
  // with a and c with b.
  const std::vector<ShapePair> want{{&b, &a}, {&c, &a}, {&c, &b}};
  EXPECT_EQ(pairsOf(bp), want);
  EXPECT_EQ(bp.numPairs, 3);
  EXPECT_EQ(cm.numContacts, 3);
  // The number of pair objects created so far. Moving b away drops the list from three pairs to
  // one, and moving it back restores three; the count must not rise, so the freed pairs were taken
  // up again.
  const std::size_t made = bp.pairsMade();
  b.aabb.set(100, 101, 100, 101);
  bp.detectNewPairs();
  EXPECT_EQ(pairsOf(bp), (std::vector<ShapePair>{{&c, &a}}));
  b.aabb.set(1, 11, 1, 11);
  bp.detectNewPairs();
  EXPECT_EQ(pairsOf(bp), want);
  EXPECT_EQ(bp.pairsMade(), made);
  // The contact manager made no second contact for a pair it holds.
  EXPECT_EQ(cm.numContacts, 3);
}

TEST(GachaBroadPhase, RegistrationIsCheckedAndKeepsTheOrder) {
  BoxScene scene;
  Shape& a = scene.add(0, 1, 0, 1);
  Shape& b = scene.add(0, 1, 0, 1);
  Shape& c = scene.add(0, 1, 0, 1);
  dynamics::ContactManager cm;
  BroadPhaseBruteForce bp(cm);
  BroadPhaseBruteForce other(cm);
  for (Shape* s : {&a, &b, &c}) bp.addAABB(s->aabb);
  // A box belongs to at most one broad phase: adding it twice, adding it to a second one, or
  // removing it through one that doesn't hold it are all refused, and none of them may disturb the
  // list.
  EXPECT_EQ(errorOf([&] { bp.addAABB(b.aabb); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { other.addAABB(b.aabb); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { other.removeAABB(b.aabb); }), "Internal Error");
  EXPECT_EQ(bp.numAABBs, 3);
  bp.removeAABB(b.aabb);
  EXPECT_EQ(errorOf([&] { bp.removeAABB(b.aabb); }), "Internal Error");
  bp.addAABB(b.aabb);
  std::vector<const Shape*> order;
  for (AABB* x = bp.aabbs; x != nullptr; x = x->next) order.push_back(x->parent);
  // Removing b and adding it again puts it at the end, behind c. Since pairs follow this order,
  // re-adding a shape changes the order of its pairs.
  EXPECT_EQ(order, (std::vector<const Shape*>{&a, &c, &b}));
  // Takes out the head and then the tail, so both end pointers have to move to the one box that is
  // left.
  bp.removeAABB(a.aabb);
  bp.removeAABB(b.aabb);
  EXPECT_EQ(bp.aabbs, &c.aabb);
  EXPECT_EQ(bp.lastAABB, &c.aabb);
  EXPECT_EQ(bp.numAABBs, 1);
}

// The last pass's pairs must not keep a shape whose box has left: its
// owner may destroy it before the next pass.
TEST(GachaBroadPhase, ARemovedBoxLeavesNoShapeInTheListedPairs) {
  BoxScene scene;
  Shape& a = scene.add(0, 10, 0, 10);
  Shape& b = scene.add(1, 11, 1, 11);
  Shape& c = scene.add(2, 12, 2, 12);
  dynamics::ContactManager cm;
  BroadPhaseSelectiveSweep bp(cm);
  for (Shape* s : {&a, &b, &c}) bp.addAABB(s->aabb);
  bp.detectNewPairs();
  // The pairs are (b, a), (c, a) and (c, b); two of them involve b.
  ASSERT_EQ(bp.numPairs, 3);
  bp.removeAABB(b.aabb);
  const std::vector<ShapePair> listed = pairsOf(bp);
  for (const auto& [p, q] : listed) {
    EXPECT_NE(p, &b);
    EXPECT_NE(q, &b);
  }
  // The two slots that held b are emptied in place and remain in the list, so code walking the
  // pairs after a removal has to expect null shapes.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), ShapePair{nullptr, nullptr}), 2);
}

TEST(GachaSelectiveSweep, SweepsTheAxisWithFewerOverlapsAndYOnATie) {
  BoxScene scene;
  // a starts first on x, b first on y; one overlap on each axis.
  Shape& a = scene.add(0, 10, 5, 15);
  Shape& b = scene.add(5, 15, 0, 10);
  dynamics::ContactManager cm;
  BroadPhaseSelectiveSweep bp(cm);
  bp.addAABB(a.aabb);
  bp.addAABB(b.aabb);
  bp.detectNewPairs();
  // One overlap on each axis is a tie, so y is swept. There b opens at 0 and a at 5; the box that
  // opens later comes first in the pair, giving (a, b).
  EXPECT_EQ(pairsOf(bp), (std::vector<ShapePair>{{&a, &b}}));
  // Two more boxes overlapping a and b on y only: x has fewer overlaps.
  Shape& c = scene.add(100, 101, 0, 20);
  Shape& d = scene.add(200, 201, 0, 20);
  bp.addAABB(c.aabb);
  bp.addAABB(d.aabb);
  bp.detectNewPairs();
  // All four boxes overlap each other on y, six overlaps, against one on x. Now x is swept, a
  // opens at 0 and b at 5, and the same pair comes out reversed.
  EXPECT_EQ(pairsOf(bp), (std::vector<ShapePair>{{&b, &a}}));
}

TEST(GachaSelectiveSweep, HandsOverPairsInTheOrderBoxesOpen) {
  BoxScene scene;
  // All three overlap on both axes (a tie: y is swept); they open on y in
  // the order c, a, b.
  Shape& a = scene.add(0, 10, 1, 10);
  Shape& b = scene.add(0, 10, 2, 10);
  Shape& c = scene.add(0, 10, 0, 10);
  dynamics::ContactManager cm;
  BroadPhaseSelectiveSweep bp(cm);
  for (Shape* s : {&a, &b, &c}) bp.addAABB(s->aabb);
  bp.detectNewPairs();
  // When a box opens, it is paired with those already open, oldest first: a meets c, then b meets
  // c and a.
  EXPECT_EQ(pairsOf(bp), (std::vector<ShapePair>{{&a, &c}, {&b, &c}, {&b, &a}}));
  // Boxes that only touch are open together (the margin) but make no pair.
  Shape& d = scene.add(10, 11, 0, 10);
  bp.addAABB(d.aabb);
  bp.detectNewPairs();
  EXPECT_EQ(pairsOf(bp).size(), 3u);
}

// Adds boxes until both kinds of array have to double, then checks that the edges survived the
// move. The boxes are 1 wide and 3 apart, so none overlap.
TEST(GachaSelectiveSweep, GrowsItsArraysAndKeepsTheEdges) {
  BoxScene scene;
  dynamics::ContactManager cm;
  BroadPhaseSelectiveSweep bp(cm);
  std::vector<Shape*> shapes;
  for (int i = 0; i < 1025; ++i) {
    Shape& s = scene.add(i * 3.0, i * 3.0 + 1, 0, 1);
    bp.addAABB(s.aabb);
    shapes.push_back(&s);
    // Each box has two edges on an axis: 512 boxes fill the 1024 slots, and the next one doubles
    // the array.
    if (i == 511) {
      EXPECT_EQ(bp.axisX.size(), 1024u);
    } else if (i == 512) {
      EXPECT_EQ(bp.axisX.size(), 2048u);
    } else if (i == 1023) {
      // The active list needs one slot per box, so it is full at 1024 boxes and doubles with the
      // 1025th.
      EXPECT_EQ(bp.activeAABBs.size(), 1024u);
    }
  }
  EXPECT_EQ(bp.activeAABBs.size(), 2048u);
  EXPECT_EQ(bp.numEdges, 2050);
  for (std::int32_t i = 0; i < bp.numEdges; ++i) {
    // Each edge stores its own position in the axis array; growing or sorting must keep the two in
    // step.
    EXPECT_EQ(bp.axisX[static_cast<std::size_t>(i)]->index, i);
  }
  // Box 5 moves from 15..16 to 12.5..14 and now overlaps box 4 at 12..13. It opens later, so it is
  // named first.
  shapes[5]->aabb.set(12.5, 14, 0, 1);
  bp.detectNewPairs();
  EXPECT_EQ(pairsOf(bp), (std::vector<ShapePair>{{shapes[5], shapes[4]}}));
}

TEST(GachaSelectiveSweep, RefusesBoundsThatAreNotFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  BoxScene scene;
  Shape& ok = scene.add(0, 1, 0, 1);
  Shape& wide = scene.add(-inf, 1, 0, 1);
  Shape& broken = scene.add(0, 1, nan, 1);
  dynamics::ContactManager cm;
  BroadPhaseSelectiveSweep bp(cm);
  bp.addAABB(ok.aabb);
  // A refused box must leave no trace: the counts stay at one box and two edges, and the box has
  // no owner.
  EXPECT_EQ(errorOf([&] { bp.addAABB(wide.aabb); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { bp.addAABB(broken.aabb); }), "Internal Error");
  EXPECT_EQ(bp.numAABBs, 1);
  EXPECT_EQ(bp.numEdges, 2);
  EXPECT_EQ(wide.aabb.parentBroadPhase, nullptr);
  // A box that goes NaN after it was added neither breaks a pass nor hides
  // the others' pairs.
  Shape& near = scene.add(0.5, 2, 0.5, 2);
  bp.addAABB(near.aabb);
  Shape& lost = scene.add(0, 1, 0, 1);
  bp.addAABB(lost.aabb);
  // Comparisons with NaN are false, so this box has no place in a sorted order. The pass still has
  // to finish and find the pair of the two sound boxes.
  lost.aabb.set(nan, nan, nan, nan);
  bp.detectNewPairs();
  // Compared as a set with each pair ordered by address, since the order of the pairs isn't the
  // point here.
  EXPECT_EQ(pairSetOf(bp), (std::set<ShapePair>{std::minmax<const Shape*>(&ok, &near)}));
}

// Random boxes moving by small steps, some added and removed between
// passes: the sweep finds exactly brute force's pairs.
TEST(GachaSelectiveSweep, FindsTheBruteForcePairsOnMovingScenes) {
  // A fixed seed, so a failing step comes up again on the next run with the same library.
  std::mt19937 random(26);
  std::uniform_real_distribution<double> place(0, 100);
  std::uniform_real_distribution<double> size(0.5, 8);
  std::uniform_real_distribution<double> move(-1.5, 1.5);
  const BodyType kinds[] = {BodyType::Dynamic, BodyType::Dynamic, BodyType::Static, BodyType::Kinematic};
  BoxScene sceneA;
  BoxScene sceneB;
  dynamics::ContactManager cmA;
  dynamics::ContactManager cmB;
  BroadPhaseBruteForce brute(cmA);
  BroadPhaseSelectiveSweep sweep(cmB);
  // One box held twice, as shape a in the brute force's scene and shape b in the sweep's, with its
  // low corner and size. Both copies get the same bounds, so the two broad phases see equal
  // scenes.
  struct Box {
    Shape* a;
    Shape* b;
    double x, y, w, h;
  };
  std::vector<Box> boxes;
  // Leads from a sweep shape to its brute force counterpart; without it the two pair sets would
  // hold unrelated addresses.
  std::map<const Shape*, const Shape*> twin;
  for (int i = 0; i < 120; ++i) {
    Box k{nullptr, nullptr, place(random), place(random), size(random), size(random)};
    const BodyType t = kinds[i % 4];
    k.a = &sceneA.add(k.x, k.x + k.w, k.y, k.y + k.h, t);
    k.b = &sceneB.add(k.x, k.x + k.w, k.y, k.y + k.h, t);
    twin[k.b] = k.a;
    brute.addAABB(k.a->aabb);
    sweep.addAABB(k.b->aabb);
    boxes.push_back(k);
  }
  for (int step = 0; step < 60; ++step) {
    for (Box& k : boxes) {
      k.x += move(random);
      k.y += move(random);
      // Boxes move even while they are out of the broad phases, which keeps the copies equal.
      k.a->aabb.set(k.x, k.x + k.w, k.y, k.y + k.h);
      k.b->aabb.set(k.x, k.x + k.w, k.y, k.y + k.h);
    }
    Box& out = boxes[static_cast<std::size_t>(step * 7 % 120)];
    if (out.a->aabb.parentBroadPhase != nullptr) {
      brute.removeAABB(out.a->aabb);
      sweep.removeAABB(out.b->aabb);
    } else {
      brute.addAABB(out.a->aabb);
      sweep.addAABB(out.b->aabb);
    }
    brute.detectNewPairs();
    sweep.detectNewPairs();
    std::set<ShapePair> mapped;
    for (auto [p, q] : pairSetOf(sweep)) {
      const Shape* x = twin[p];
      const Shape* y = twin[q];
      // Sets hold pairs ordered by address, and the counterparts needn't be ordered as the sweep's
      // shapes were, so each pair is ordered anew.
      mapped.insert(x < y ? ShapePair{x, y} : ShapePair{y, x});
    }
    ASSERT_EQ(mapped, pairSetOf(brute)) << "step " << step;
    // Two empty sets would agree as well; every step must have real pairs to compare.
    ASSERT_GT(brute.numPairs, 0);
  }
}

}  // namespace
}  // namespace gacha_physics::collision::broadphase
