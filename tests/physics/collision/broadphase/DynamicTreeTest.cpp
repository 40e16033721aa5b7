// The dynamic tree broad phase: enlarged leaves, insertion and removal,
// the pair cache and its detection.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/support/Scene.hpp"
#include "physics/support/TreeChecks.hpp"

namespace physics::collision::broadphase::dynamictree {
namespace {

using physics::testing::RecordingContactManager;
using physics::testing::Shape;
using physics::testing::ShapePair;

std::vector<Pair*> pairList(const PairManager& pm) {
  std::vector<Pair*> out;
  for (Pair* p = pm.pairs; p != nullptr; p = p->nextPair) out.push_back(p);
  return out;
}

struct DynamicTreeTest : ::testing::Test, physics::testing::BroadPhaseSetup<BroadPhaseDynamicTree> {};

TEST_F(DynamicTreeTest, LeafIsEnlargedByMarginAndOneStepOfVelocity) {
  Shape& a = s.add(0, 10, 0, 10);
  a.parent->linearVelocityX = 3;
  a.parent->linearVelocityY = -2;
  bp.addAABB(a.aabb);
  const DynamicTreeNode& leaf = a.aabb.node;
  EXPECT_EQ(leaf.x1, -1);
  EXPECT_EQ(leaf.x2, 14);
  EXPECT_EQ(leaf.y1, -3);
  EXPECT_EQ(leaf.y2, 11);
  // The first box is the root leaf and caches nothing.
  EXPECT_EQ(bp.tree.root, &leaf);
  EXPECT_EQ(leaf.height, 0);
  EXPECT_EQ(bp.pairCache.count, 0);
}

TEST_F(DynamicTreeTest, SecondOverlappingBoxMakesInternalRootAndOnePair) {
  Shape& a = boxed(0, 10, 0, 10);
  Shape& b = boxed(5, 15, 5, 15);
  const DynamicTreeNode* root = bp.tree.root;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->height, 1);
  EXPECT_EQ(root->child1, &a.aabb.node);
  EXPECT_EQ(root->child2, &b.aabb.node);
  EXPECT_EQ(root->x1, -1);
  EXPECT_EQ(root->x2, 16);
  ASSERT_EQ(bp.pairCache.count, 1);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&a, &b}}));
  EXPECT_EQ(bp.pairCache.count, 0);
  // Nothing moved: the next detection reports nothing.
  cm.clear();
  bp.detectNewPairs();
  EXPECT_TRUE(cm.pairs.empty());
  EXPECT_EQ(bp.numPairs, 0);
}

TEST_F(DynamicTreeTest, ReinsertsOnlyWhenTheBoxLeavesItsLeaf) {
  Shape& a = boxed(0, 10, 0, 10);
  Shape& b = boxed(20, 30, 0, 10);
  bp.detectNewPairs();
  // Within the enlarged box (margin 1): the leaf stays, nothing is cached.
  b.aabb.set(19.5, 29.5, 0, 10);
  EXPECT_EQ(bp.pairCache.count, 0);
  EXPECT_EQ(b.aabb.node.x1, 19);
  // Past a bound: removed, enlarged from the new bounds and velocity, queried.
  b.parent->linearVelocityX = -4;
  b.aabb.set(9, 19, 0, 10);
  EXPECT_EQ(b.aabb.node.x1, 9 - 1 - 4);
  EXPECT_EQ(b.aabb.node.x2, 19 + 1);
  ASSERT_EQ(bp.pairCache.count, 1);
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&a, &b}}));
}

TEST_F(DynamicTreeTest, OverlapInsideEnlargedBoxesIsNotFound) {
  boxed(0, 10, 0, 10);
  Shape& b = boxed(10.5, 20, 0, 10);
  bp.detectNewPairs();
  b.aabb.set(9.5, 19, 0, 10);  // overlaps a, but stays inside its leaf
  bp.detectNewPairs();
  EXPECT_TRUE(cm.pairs.empty());
}

TEST_F(DynamicTreeTest, CachedPairsAreListedButReportedOnlyIfStillValid) {
  Shape& a = s.add(0, 10, 0, 10);
  Shape& touching = s.add(10, 20, 0, 10);
  Shape& separating = s.add(5, 15, 20, 30);
  Shape& filtered = s.add(5, 15, 5, 15);
  Shape& queried = s.add(5, 10, 5, 25);
  filtered.collisionBitMask = 2;
  for (Shape* sh : {&a, &touching, &separating, &filtered}) bp.addAABB(sh->aabb);
  bp.detectNewPairs();
  cm.clear();
  // touching: actual bounds only touch when cached and at detection.
  // separating: overlapped the queried box when cached, apart at detection.
  // filtered: its mask shares no bit with the queried box's.
  bp.addAABB(queried.aabb);
  const int cached = bp.pairCache.count;
  separating.aabb.set(50, 60, 50, 60);
  bp.detectNewPairs();
  EXPECT_EQ(bp.numPairs, cached);
  EXPECT_EQ(cm.pairs, (std::vector<ShapePair>{{&a, &queried}}));
  std::vector<ShapePair> listed;
  for (Pair* p : pairList(bp)) listed.emplace_back(p->shape1, p->shape2);
  for (const Shape* sh : {&touching, &filtered}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), ShapePair{sh, &queried}), listed.end());
  }
}

TEST_F(DynamicTreeTest, RemovalMakesSiblingRootOrEmptiesTree) {
  Shape& a = boxed(0, 1, 0, 1);
  Shape& b = boxed(5, 6, 0, 1);
  Shape& c = boxed(50, 51, 0, 1);
  physics::testing::checkedLeaves(bp.tree.root);
  bp.removeAABB(c.aabb);
  auto leaves = physics::testing::checkedLeaves(bp.tree.root);
  EXPECT_EQ(leaves.size(), 2u);
  bp.removeAABB(a.aabb);
  EXPECT_EQ(bp.tree.root, &b.aabb.node);
  EXPECT_EQ(b.aabb.node.parent, nullptr);
  bp.removeAABB(b.aabb);
  EXPECT_EQ(bp.tree.root, nullptr);
}

TEST_F(DynamicTreeTest, EqualChildCostsDescendToChild2) {
  // Symmetric leaves (enlarged to [-1,2] and [3,6]); the middle box costs
  // the same under either child and goes under child2.
  Shape& left = boxed(0, 1, 0, 1);
  Shape& right = boxed(4, 5, 0, 1);
  Shape& mid = boxed(2, 3, 0, 1);
  const DynamicTreeNode* root = bp.tree.root;
  ASSERT_EQ(root->height, 2);
  EXPECT_EQ(root->child1, &left.aabb.node);
  ASSERT_EQ(root->child2->height, 1);
  EXPECT_EQ(root->child2->child1, &right.aabb.node);
  EXPECT_EQ(root->child2->child2, &mid.aabb.node);
}

TEST_F(DynamicTreeTest, RemovedShapeIsNeverReportedFromTheCache) {
  boxed(0, 10, 0, 10);
  Shape& b = boxed(5, 15, 5, 15);
  boxed(6, 16, 6, 16);
  ASSERT_EQ(bp.pairCache.count, 3);  // (a,b), then c's query
  bp.removeAABB(b.aabb);
  bp.detectNewPairs();
  for (const ShapePair& p : cm.pairs) {
    EXPECT_NE(p.first, &b);
    EXPECT_NE(p.second, &b);
  }
  EXPECT_EQ(cm.pairs.size(), 1u);
  // The forgotten pairs stay listed, so the pool's order is as before.
  EXPECT_EQ(bp.numPairs, 3);
  for (Pair* p : pairList(bp)) EXPECT_NE(p->shape1, &b);
}

TEST_F(DynamicTreeTest, PairCacheDoublesWhenFullAndKeepsItsEntries) {
  Shape& big = boxed(0, 100, 0, 100);
  // 65,537 cached pairs: one box queried against the big one repeatedly by
  // moving it in and out of its enlarged box.
  Shape& probe = boxed(0, 1, 0, 1);
  for (int i = 1; i < 65537; ++i) {
    probe.aabb.set(i % 2 == 0 ? 0 : 10, i % 2 == 0 ? 1 : 11, 0, 1);
  }
  ASSERT_EQ(bp.pairCache.count, 65537);
  EXPECT_EQ(bp.pairCache.slots.size(), 131072u);
  for (int i = 0; i < 65537; ++i) {
    const Pair* p = bp.pairCache.slots[static_cast<std::size_t>(i)];
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->shape1, &big);
    ASSERT_EQ(p->shape2, &probe);
  }
  bp.detectNewPairs();
  EXPECT_EQ(cm.pairs.size(), 65537u);
  EXPECT_EQ(bp.pairCache.slots.size(), 131072u);
}

}  // namespace
}  // namespace physics::collision::broadphase::dynamictree
