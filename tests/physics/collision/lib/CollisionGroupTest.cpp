// Group records and trees: the setting's group pairs, the exact group tree
// with its last-in-first-out node pool.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "physics/collision/lib/CollisionGroup.hpp"
#include "physics/collision/lib/CollisionSetting.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/support/TreeChecks.hpp"

namespace physics::collision::lib {
namespace {

using Setting = CollisionSetting;

TEST(CollisionSettingTest, PairsAreUnorderedAndKeepTheirOrder) {
  Setting s;
  s.addGroupPair(1, 3);
  EXPECT_TRUE(s.contains(3, 1));
  s.addGroupPair(3, 1);
  EXPECT_EQ(s.groupPairs, (std::vector<Setting::GroupPair>{{1, 3}}));
  s.addGroupPair(2, 2);
  s.addGroupPair(4, 0);
  s.addGroupPair(40, -7);  // not checked here
  EXPECT_TRUE(s.contains(2, 2));
  EXPECT_FALSE(s.contains(2, 4));
  s.removeGroupPair(2, 2);
  EXPECT_EQ(s.groupPairs, (std::vector<Setting::GroupPair>{{1, 3}, {4, 0}, {40, -7}}));
  s.removeGroupPair(3, 1);
  s.removeGroupPair(5, 5);
  EXPECT_EQ(s.groupPairs, (std::vector<Setting::GroupPair>{{4, 0}, {40, -7}}));
}

std::size_t poolLength(const CollisionGroup& g) {
  std::size_t n = 0;
  for (const GroupNode* p = g.pooledGroupNodeList; p != nullptr; p = p->poolNext) ++n;
  return n;
}

struct GroupTreeTest : ::testing::Test {
  std::vector<std::unique_ptr<shape::ShapeCircle>> shapes;
  CollisionGroup group;

  broadphase::AABB& box(double x1, double x2, double y1, double y2) {
    shapes.push_back(std::make_unique<shape::ShapeCircle>(1));
    shapes.back()->aabb.set(x1, x2, y1, y2);
    return shapes.back()->aabb;
  }
};

TEST_F(GroupTreeTest, LeavesCarryExactBoxesAndNodesAreRecycled) {
  broadphase::AABB& a = box(0, 1, 0, 1);
  broadphase::AABB& b = box(1, 2, 0, 1);  // only touches a
  GroupNode& leafA = a.groupNode();
  EXPECT_EQ(leafA.height, 0);
  EXPECT_EQ(leafA.x2, 0);  // a new leaf's box is zero until inserted
  group.addAABB(a);
  EXPECT_EQ(group.root, &leafA);
  EXPECT_EQ(leafA.x2, 1);
  EXPECT_EQ(poolLength(group), 0u);
  group.addAABB(b);
  GroupNode* q = group.root;
  EXPECT_EQ(q->height, 1);
  EXPECT_EQ(q->child1, &leafA);
  EXPECT_EQ(q->child2, &b.groupNode());
  EXPECT_EQ(q->aabb, nullptr);
  EXPECT_EQ(q->x2, 2);

  group.removeAABB(b);
  EXPECT_EQ(group.root, &leafA);
  EXPECT_EQ(leafA.parent, nullptr);
  EXPECT_EQ(group.pooledGroupNodeList, q);
  group.addAABB(b);
  EXPECT_EQ(group.root, q);  // the same node, taken back from the pool
  EXPECT_EQ(poolLength(group), 0u);

  // A move with unchanged bounds still re-inserts, reusing its own node.
  broadphase::AABB& c = box(5, 6, 5, 6);
  group.addAABB(c);
  c.set(10, 11, 10, 11);
  EXPECT_EQ(c.groupNode().x1, 5);  // the tree keeps the box of the last insertion
  group.moveAABB(c);
  EXPECT_EQ(c.groupNode().x1, 10);
  EXPECT_EQ(poolLength(group), 0u);
  physics::testing::checkedLeaves<GroupNode>(group.root);

  group.removeAABB(a);
  group.removeAABB(c);
  EXPECT_EQ(poolLength(group), 2u);
  group.removeAABB(b);  // the only leaf: nothing goes to the pool
  EXPECT_EQ(group.root, nullptr);
  EXPECT_EQ(poolLength(group), 2u);
}

TEST_F(GroupTreeTest, PoolIsLastInFirstOut) {
  broadphase::AABB& a = box(0, 1, 0, 1);
  broadphase::AABB& b = box(3, 4, 0, 1);
  broadphase::AABB& c = box(6, 7, 0, 1);
  for (auto* x : {&a, &b, &c}) group.addAABB(*x);
  GroupNode* first = c.groupNode().parent;
  group.removeAABB(c);
  GroupNode* second = b.groupNode().parent;
  group.removeAABB(b);
  EXPECT_EQ(group.pooledGroupNodeList, second);
  EXPECT_EQ(second->poolNext, first);
  group.addAABB(c);
  EXPECT_EQ(c.groupNode().parent, second);
  EXPECT_EQ(second->poolNext, nullptr);
  EXPECT_EQ(group.pooledGroupNodeList, first);
}

TEST_F(GroupTreeTest, DescentStopsOnlyWhenANewParentIsStrictlyCheaper) {
  // Root over [0,1] and [2,3]; a box to the left at distance a: a new parent
  // at the root costs 2a + 8, descending into child1 costs 3a + 2.
  for (double a : {6.0, 7.0}) {
    CollisionGroup g;
    broadphase::AABB& c1 = box(0, 1, 0, 1);
    broadphase::AABB& c2 = box(2, 3, 0, 1);
    broadphase::AABB& l = box(-a, -a + 1, 0, 1);
    g.addAABB(c1);
    g.addAABB(c2);
    GroupNode* oldRoot = g.root;
    g.addAABB(l);
    if (a == 6) {  // equal costs: the descent goes on, to child1
      EXPECT_EQ(g.root, oldRoot);
      EXPECT_EQ(g.root->child1->child1, &c1.groupNode());
      EXPECT_EQ(g.root->child1->child2, &l.groupNode());
    } else {
      EXPECT_EQ(g.root->child1, oldRoot);
      EXPECT_EQ(g.root->child2, &l.groupNode());
    }
    physics::testing::checkedLeaves<GroupNode>(g.root);
  }
}

TEST_F(GroupTreeTest, RandomChurnKeepsTheTreeSoundAndExact) {
  std::mt19937 rng(7);
  auto coord = [&] { return static_cast<double>(rng() % 1000) / 4; };
  std::vector<broadphase::AABB*> boxes;
  std::vector<bool> in;
  for (int i = 0; i < 60; ++i) {
    const double x = coord(), y = coord();
    boxes.push_back(&box(x, x + 1 + coord() / 20, y, y + 1 + coord() / 20));
    in.push_back(false);
  }
  for (int round = 0; round < 2000; ++round) {
    const std::size_t i = rng() % boxes.size();
    broadphase::AABB& b = *boxes[i];
    if (!in[i]) {
      group.addAABB(b);
      in[i] = true;
    } else if (rng() % 3 == 0) {
      group.removeAABB(b);
      in[i] = false;
    } else {
      const double x = coord(), y = coord();
      b.set(x, x + 2, y, y + 3);
      group.moveAABB(b);
    }
    if (round % 100 == 0) {
      const auto leaves = physics::testing::checkedLeaves<GroupNode>(group.root);
      std::size_t held = 0;
      for (bool v : in) held += v ? 1 : 0;
      ASSERT_EQ(leaves.size(), held);
      for (const GroupNode* leaf : leaves) {
        ASSERT_EQ(leaf->x1, leaf->aabb->x1);
        ASSERT_EQ(leaf->y2, leaf->aabb->y2);
      }
      // Every internal node is in the tree or in the pool, never both.
      const std::size_t internal = held == 0 ? 0 : held - 1;
      std::size_t pooled = 0;
      for (const GroupNode* p = group.pooledGroupNodeList; p != nullptr; p = p->poolNext) {
        ASSERT_NE(p->height, 0);
        ++pooled;
      }
      EXPECT_LE(internal + pooled, boxes.size());
    }
  }
}

}  // namespace
}  // namespace physics::collision::lib
