// The broad-phase base: box list, pair filter, pair pooling, and the
// brute-force detection's order; what every broad phase shares runs for
// each of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Scene.hpp"

namespace physics::collision::broadphase {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using physics::testing::BroadPhaseSetup;
using physics::testing::errorOf;
using physics::testing::RecordingContactManager;
using physics::testing::Scene;
using physics::testing::Shape;
using physics::testing::ShapePair;

// Follows the next links from the head up to null, so a comparison checks both the order and that
// the last box's link is cleared.
std::vector<const AABB*> boxList(const BroadPhase& bp) {
  std::vector<const AABB*> out;
  for (const AABB* b = bp.aabbs; b != nullptr; b = b->next) out.push_back(b);
  return out;
}

// The loop has no increment because next() itself advances the iterator.
std::vector<Pair*> pairList(const PairManager& pm) {
  std::vector<Pair*> out;
  for (PairIterator it(pm.pairs); it.hasNext();) out.push_back(it.next());
  return out;
}

// Each row is asked in both argument orders, since the filter must not depend on which shape comes
// first.
TEST(PairFilter, RulesOfDoesCollide) {
  RecordingContactManager cm;
  BroadPhaseBruteForce bp(cm);
  struct Case {
    const char* what;
    BodyType t1, t2;
    unsigned m1, m2;
    bool self1, self2;
    bool expected;
  };
  // At least one body must be dynamic, and not even full masks (0xFF) lift that. Masks must share
  // a bit: 3 & 2 is 2 and passes, 1 & 2 is 0 and fails. Two self-disabled shapes are refused only
  // when their masks are equal, so 3 and 1 still collide.
  const Case cases[] = {
      {"dynamic and static", BodyType::Dynamic, BodyType::Static, 1, 1, false, false, true},
      {"kinematic and dynamic", BodyType::Kinematic, BodyType::Dynamic, 1, 1, false, false, true},
      {"static and static", BodyType::Static, BodyType::Static, 1, 1, false, false, false},
      {"static and kinematic", BodyType::Static, BodyType::Kinematic, 1, 1, false, false, false},
      {"kinematic and kinematic", BodyType::Kinematic, BodyType::Kinematic, 0xFF, 0xFF, false, false, false},
      {"masks 1 and 2", BodyType::Dynamic, BodyType::Dynamic, 1, 2, false, false, false},
      {"masks 3 and 2", BodyType::Dynamic, BodyType::Dynamic, 3, 2, false, false, true},
      {"both self-disabled, equal masks", BodyType::Dynamic, BodyType::Dynamic, 1, 1, true, true, false},
      {"both self-disabled, masks 3 and 1", BodyType::Dynamic, BodyType::Dynamic, 3, 1, true, true, true},
      {"one self-disabled, equal masks", BodyType::Dynamic, BodyType::Dynamic, 1, 1, true, false, true},
  };
  for (const Case& c : cases) {
    // A new scene for each row gives both shapes bodies of their own, so the same-body rule cannot
    // decide the result. The boxes are not added to bp: the filter looks at the shapes alone.
    Scene s;
    Shape& a = s.add(0, 1, 0, 1, c.t1);
    Shape& b = s.add(0, 1, 0, 1, c.t2);
    a.collisionBitMask = c.m1;
    b.collisionBitMask = c.m2;
    a.disableSelfCollision = c.self1;
    b.disableSelfCollision = c.self2;
    EXPECT_EQ(bp.doesCollide(a, b), c.expected) << c.what;
    EXPECT_EQ(bp.doesCollide(b, a), c.expected) << c.what << " (swapped)";
  }
}

// The setup base depends on the template parameter, so the tests must reach cm, bp and s through
// this->.
template <class BroadPhaseType>
struct EveryBroadPhase : ::testing::Test, BroadPhaseSetup<BroadPhaseType> {};
using BroadPhaseTypes =
    ::testing::Types<BroadPhaseBruteForce, selectivesweep::BroadPhaseSelectiveSweep, dynamictree::BroadPhaseDynamicTree>;
TYPED_TEST_SUITE(EveryBroadPhase, BroadPhaseTypes);

// Two identical boxes on one dynamic body would pass the type and mask rules, leaving the shared
// body as the sole reason for refusal. It is checked on the filter directly and then through a
// full detection.
TYPED_TEST(EveryBroadPhase, SameBodyNeverPairs) {
  Shape& a = this->s.add(0, 1, 0, 1);
  Shape& b = this->s.addToBodyOf(a, 0, 1, 0, 1);
  EXPECT_FALSE(this->bp.doesCollide(a, b));
  this->bp.addAABB(a.aabb);
  this->bp.addAABB(b.aabb);
  this->bp.detectNewPairs();
  EXPECT_TRUE(this->cm.pairs.empty());
}

TYPED_TEST(EveryBroadPhase, BoxesThatOnlyTouchAreNoPair) {
  Shape& a = this->boxed(0, 5, 0, 5);
  // This box and the next one also meet each other at the corner (5, 5), which is no pair either.
  this->boxed(5, 10, 0, 5);  // beside a
  this->boxed(0, 5, 5, 10);  // above a
  this->bp.detectNewPairs();
  EXPECT_TRUE(this->cm.pairs.empty());
  // One overlapping box pairs with a alone.
  Shape& d = this->boxed(1, 4, 1, 4);
  this->bp.detectNewPairs();
  ASSERT_EQ(this->cm.pairs.size(), 1u);
  const ShapePair& p = this->cm.pairs[0];
  // Order within the pair depends on the broad phase: brute force names the later box first, the
  // tree names the box it found before the one it queried.
  EXPECT_TRUE((p == ShapePair{&a, &d}) || (p == ShapePair{&d, &a}));
}

TYPED_TEST(EveryBroadPhase, TheBoxListRefusesMisuse) {
  TypeParam other(this->cm);
  Shape& a = this->boxed(0, 1, 0, 1);
  Shape& b = this->boxed(0, 1, 0, 1);
  // Given a shape and a body but not added to any broad phase, unlike the two made with boxed().
  Shape& loose = this->s.add(0, 1, 0, 1);
  // The four refusals are adding a box already held here, adding one held elsewhere, removing one
  // never added, and removing one held elsewhere.
  EXPECT_EQ(errorOf([&] { this->bp.addAABB(b.aabb); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { other.addAABB(b.aabb); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { this->bp.removeAABB(loose.aabb); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { other.removeAABB(a.aabb); }), "Internal Error");
  // The refused calls must leave the list and its count as they were.
  EXPECT_EQ(boxList(this->bp), (std::vector<const AABB*>{&a.aabb, &b.aabb}));
  EXPECT_EQ(this->bp.numAABBs, 2);
}

// A body that remembers a last hit flipper collides with that flipper's shape but with no other
// flipper's. Shapes that are not flippers are unaffected.
TEST(PairFilter, LastHitFlipperKeepsBallFromOtherFlippers) {
  RecordingContactManager cm;
  BroadPhaseBruteForce bp(cm);
  vavuzav::Flipper f;
  vavuzav::Flipper g;
  shape::ShapeFlipper fShape(6, 2, 40, &f);
  shape::ShapeFlipper gShape(6, 2, 40, &g);
  Body fBody(0, 0, &fShape, BodyType::Kinematic);
  Body gBody(0, 0, &gShape, BodyType::Kinematic);
  // Flipper and body are linked by hand here: the shape knows its flipper from its constructor,
  // the flipper gets its body by this assignment.
  f.flipper = &fBody;
  g.flipper = &gBody;
  Scene s;
  Shape& ball = s.add(0, 1, 0, 1);
  Shape& wall = s.add(0, 1, 0, 1, BodyType::Static);
  Shape& other = s.add(0, 1, 0, 1);

  ball.parent->lastHitFlipper = &f;
  EXPECT_TRUE(bp.doesCollide(ball, fShape));
  EXPECT_TRUE(bp.doesCollide(fShape, ball));
  EXPECT_FALSE(bp.doesCollide(ball, gShape));
  EXPECT_FALSE(bp.doesCollide(gShape, ball));
  EXPECT_TRUE(bp.doesCollide(ball, wall));
  // The restriction belongs to the body that has the last hit set and does not reach ordinary
  // shapes it meets, whichever side of the call it is on.
  EXPECT_TRUE(bp.doesCollide(other, ball));
  // A non-flipper shape on the flipper's body is not a flipper shape.
  Scene t;
  Shape& onG = t.add(0, 1, 0, 1, BodyType::Kinematic);
  EXPECT_TRUE(bp.doesCollide(ball, onG));

  // With no last hit flipper the restriction is gone, and the shape refused above is accepted.
  ball.parent->lastHitFlipper = nullptr;
  EXPECT_TRUE(bp.doesCollide(ball, gShape));
}

// Each box is tested against the ones before it in the list, in list order: b meets a, then c
// meets a and b.
TEST(BruteForce, ReportsLaterBoxFirstInListOrder) {
  BroadPhaseSetup<BroadPhaseBruteForce> t;
  // Binds references to the setup's members by position, so the names here must follow their order
  // of declaration.
  auto& [cm, bp, s] = t;
  Shape& a = t.boxed(0, 10, 0, 10);
  Shape& b = t.boxed(1, 11, 1, 11);
  Shape& c = t.boxed(2, 12, 2, 12);
  bp.detectNewPairs();
  const std::vector<ShapePair> expected{{&b, &a}, {&c, &a}, {&c, &b}};
  EXPECT_EQ(cm.pairs, expected);
  // The list holds exactly the reported pairs in report order.
  EXPECT_EQ(pairList(bp), cm.objects);
  EXPECT_EQ(bp.numPairs, 3);
}

TEST(BruteForce, TouchingBoxesAreNoPairUntilTheyOverlap) {
  BroadPhaseSetup<BroadPhaseBruteForce> t;
  auto& [cm, bp, s] = t;
  Shape& a = t.boxed(0, 5, 0, 5);
  Shape& b = t.boxed(5, 10, 0, 5);
  bp.detectNewPairs();
  EXPECT_TRUE(cm.pairs.empty());
  // An overlap of a billionth is enough, so the test uses the exact bounds, not the edges widened
  // by 0.01 that the sweep sorts by.
  b.aabb.set(5 - 1e-9, 10, 0, 5);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&b, &a}}));
  // Boxes touching on y only are not a pair either.
  cm.clear();
  b.aabb.set(0, 5, 5, 10);
  bp.detectNewPairs();
  EXPECT_TRUE(cm.pairs.empty());
}

TEST(PairPool, PairsOfTheLastDetectionAreReusedFirstInOrder) {
  BroadPhaseSetup<BroadPhaseBruteForce> t;
  auto& [cm, bp, s] = t;
  std::vector<Shape*> shapes;
  // Boxes [0, 10], [1, 11], [2, 12] and [3, 13] all overlap one another, which makes 4 * 3 / 2 = 6
  // pairs.
  for (int i = 0; i < 4; ++i) shapes.push_back(&s.add(i, i + 10, 0, 10));
  for (Shape* sh : shapes) bp.addAABB(sh->aabb);
  bp.detectNewPairs();
  const std::vector<Pair*> first = cm.objects;
  ASSERT_EQ(first.size(), 6u);
  // Counts the pairs ever created, so an unchanged 6 further down proves that later detections
  // drew on the pool alone.
  EXPECT_EQ(bp.pairsMade(), 6u);

  // Fewer pairs: the first ones of the last list are taken, in order.
  cm.clear();
  // Moves the fourth box out of reach. The three pairs among the others remain, and they were also
  // the first three reported.
  shapes[3]->aabb.set(100, 110, 0, 10);
  bp.detectNewPairs();
  ASSERT_EQ(cm.objects.size(), 3u);
  EXPECT_EQ(cm.objects, (std::vector<Pair*>{first[0], first[1], first[2]}));
  EXPECT_EQ(bp.pairsMade(), 6u);

  // The released list goes in front of the older free pairs.
  cm.clear();
  shapes[3]->aabb.set(3, 13, 0, 10);
  bp.detectNewPairs();
  // The free list held first[3] to first[5] when first[0] to first[2] were released. Had these
  // gone behind, the report would start with first[3].
  EXPECT_EQ(cm.objects, (std::vector<Pair*>{first[0], first[1], first[2], first[3], first[4], first[5]}));
  EXPECT_EQ(bp.pairsMade(), 6u);

  // With fewer than two boxes the list is emptied into the pool.
  for (Shape* sh : {shapes[1], shapes[2], shapes[3]}) bp.removeAABB(sh->aabb);
  // One box is left, so there is nothing to test, yet the call must still release the old list.
  bp.detectNewPairs();
  EXPECT_EQ(bp.pairs, nullptr);
  EXPECT_EQ(bp.lastPair, nullptr);
  EXPECT_EQ(bp.numPairs, 0);
  EXPECT_EQ(bp.unusedPairs, first[0]);
  int free = 0;
  // Free pairs are chained by nextPair alone; shape and back links are cleared, so a pooled pair
  // keeps no pointer to a shape that may be gone.
  for (Pair* p = bp.unusedPairs; p != nullptr; p = p->nextPair) {
    EXPECT_EQ(p->shape1, nullptr);
    EXPECT_EQ(p->prevPair, nullptr);
    ++free;
  }
  // All six pairs are back, so none was lost or linked twice over the four detections.
  EXPECT_EQ(free, 6);
}

TEST(BoxList, AddRemoveKeepOrder) {
  BroadPhaseSetup<BroadPhaseBruteForce> t;
  auto& [cm, bp, s] = t;
  BroadPhaseBruteForce other(cm);
  Shape& a = t.boxed(0, 1, 0, 1);
  Shape& b = t.boxed(0, 1, 0, 1);
  Shape& c = t.boxed(0, 1, 0, 1);
  EXPECT_EQ(boxList(bp), (std::vector<const AABB*>{&a.aabb, &b.aabb, &c.aabb}));
  EXPECT_EQ(bp.numAABBs, 3);

  // The three removals cover the cases in which the head, the tail, or both have to change.
  bp.removeAABB(a.aabb);  // head
  EXPECT_EQ(boxList(bp), (std::vector<const AABB*>{&b.aabb, &c.aabb}));
  // Clearing the owner and the link is what lets the box be added again below; a box that still
  // has an owner is refused.
  EXPECT_EQ(a.aabb.parentBroadPhase, nullptr);
  EXPECT_EQ(a.aabb.next, nullptr);
  bp.removeAABB(c.aabb);  // tail
  // With the tail gone its predecessor must become the last box, or the next addition would be
  // linked behind a removed one.
  EXPECT_EQ(bp.lastAABB, &b.aabb);
  EXPECT_EQ(b.aabb.next, nullptr);
  bp.removeAABB(b.aabb);  // only
  EXPECT_EQ(bp.aabbs, nullptr);
  EXPECT_EQ(bp.lastAABB, nullptr);
  EXPECT_EQ(bp.numAABBs, 0);
  // A removed box can be added again, also elsewhere.
  other.addAABB(a.aabb);
  EXPECT_EQ(a.aabb.parentBroadPhase, &other);
}

// The base keeps the box list and the filter but cannot search for pairs, so calling its detection
// is an error, not an empty result.
TEST(BoxList, BaseHasNoDetection) {
  RecordingContactManager cm;
  BroadPhase base(cm);
  EXPECT_EQ(base.type, BroadPhaseType::Unknown);
  EXPECT_EQ(errorOf([&] { base.detectNewPairs(); }), "Internal Error");
}

// The three pairs are (b, a), (c, a) and (c, b). Removing b must wipe it from two of them without
// unlinking them, which is why the count stays at 3.
TEST(BoxList, RemovedShapeLeavesNoListedPair) {
  BroadPhaseSetup<BroadPhaseBruteForce> t;
  auto& [cm, bp, s] = t;
  t.boxed(0, 10, 0, 10);
  Shape& b = t.boxed(1, 11, 1, 11);
  t.boxed(2, 12, 2, 12);
  bp.detectNewPairs();
  bp.removeAABB(b.aabb);
  for (Pair* p : pairList(bp)) {
    EXPECT_NE(p->shape1, &b);
    EXPECT_NE(p->shape2, &b);
  }
  EXPECT_EQ(bp.numPairs, 3);  // the pool's order is untouched
}

TEST(AABBRecord, SetStoresBoundsAndWidensEdges) {
  Scene s;
  Shape& a = s.add(0, 0, 0, 0);
  // A fresh box: zero bounds and edges equal to them, begin edges not ends.
  AABB fresh(&a);
  // Before the first set() the edges have no margin; the widening by 0.01 comes with set().
  EXPECT_EQ(fresh.edgeX1.val, 0);
  EXPECT_FALSE(fresh.edgeX1.end);
  EXPECT_TRUE(fresh.edgeY2.end);
  // Both nodes point back to their box, which is how a broad phase gets from a node it holds to
  // the shape's box.
  EXPECT_EQ(fresh.node.aabb, &fresh);
  EXPECT_EQ(fresh.groupNode().aabb, &fresh);
  fresh.set(1, 2, 3, 4);
  EXPECT_EQ(fresh.get_x1(), 1);
  EXPECT_EQ(fresh.get_x2(), 2);
  EXPECT_EQ(fresh.get_y1(), 3);
  EXPECT_EQ(fresh.get_y2(), 4);
  // Exact comparison works because the expected value is the same double subtraction, not the
  // rounded literal 0.99.
  EXPECT_EQ(fresh.edgeX1.val, 1 - 0.01);
  EXPECT_EQ(fresh.edgeX2.val, 2 + 0.01);
  EXPECT_EQ(fresh.edgeY1.val, 3 - 0.01);
  EXPECT_EQ(fresh.edgeY2.val, 4 + 0.01);
  // Setting bounds does not enter the box into any broad phase; that takes addAABB().
  EXPECT_EQ(fresh.parentBroadPhase, nullptr);
}

TEST(AABBRecord, DestroyedShapeLeavesItsBroadPhase) {
  BroadPhaseSetup<BroadPhaseBruteForce> t;
  auto& [cm, bp, s] = t;
  Shape& a = s.add(0, 10, 0, 10);
  bp.addAABB(a.aabb);
  {
    shape::ShapeCircle temp(1);
    // Declared after the shape and so destroyed before it. When the block ends, the box must
    // unlink itself, or the list would keep a pointer into a dead shape.
    Body body(0, 0, &temp);
    temp.aabb.set(0, 10, 0, 10);
    bp.addAABB(temp.aabb);
    EXPECT_EQ(bp.numAABBs, 2);
  }
  // No removeAABB() was called, so the drop from 2 to 1 comes from the destruction alone.
  EXPECT_EQ(bp.numAABBs, 1);
  EXPECT_EQ(boxList(bp), (std::vector<const AABB*>{&a.aabb}));
}

}  // namespace
}  // namespace physics::collision::broadphase
