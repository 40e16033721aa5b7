// The dynamic tree: where boxes go, when a box is inserted again, which
// pairs its queries cache and a pass hands over, the purge of a leaving
// shape's cached pairs, and agreement with the brute force on a still scene.
#include <gtest/gtest.h>

#include <random>
#include <map>
#include <set>
#include <vector>

#include "gacha_physics/collision/broadphase/bruteforce/BroadPhaseBruteForce.hpp"
#include "gacha_physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "gacha_physics/dynamics/ContactManager.hpp"
#include "gacha_physics/support/BoxScene.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {
namespace {

using shape::Shape;
using testing::BoxScene;
using testing::pairsOf;
using testing::ShapePair;

std::set<ShapePair> contactsOf(const dynamics::ContactManager& cm) {
  std::set<ShapePair> out;
  for (auto* c = cm.contacts; c != nullptr; c = c->next) {
    const Shape* a = c->shape1;
    const Shape* b = c->shape2;
    out.insert(a < b ? ShapePair{a, b} : ShapePair{b, a});
  }
  return out;
}

TEST(GachaDynamicTree, InsertionQueryAndOnePassPerInsertion) {
  BoxScene scene;
  Shape& a = scene.add(0, 10, 0, 10);
  Shape& b = scene.add(5, 15, 5, 15);
  dynamics::ContactManager cm;
  BroadPhaseDynamicTree bp(cm);
  bp.addAABB(a.aabb);
  EXPECT_EQ(bp.tree.root, &a.aabb.node);
  EXPECT_EQ(bp.pairCache.count, 0);
  // A still body's leaf is one unit larger on every side.
  EXPECT_EQ(a.aabb.node.x1, -1);
  EXPECT_EQ(a.aabb.node.y2, 11);
  bp.addAABB(b.aabb);
  ASSERT_NE(bp.tree.root, nullptr);
  EXPECT_EQ(bp.tree.root->height, 1);
  EXPECT_EQ(bp.tree.root->child1, &a.aabb.node);
  ASSERT_EQ(bp.pairCache.count, 1);
  bp.detectNewPairs();
  EXPECT_EQ(pairsOf(bp), (std::vector<ShapePair>{{&a, &b}}));
  EXPECT_EQ(cm.numContacts, 1);
  EXPECT_EQ(bp.pairCache.count, 0);
  bp.detectNewPairs();
  EXPECT_EQ(bp.numPairs, 0);

  // Inside its fattened box a moved box changes nothing; out of it by any
  // amount it is inserted and queried again.
  b.aabb.set(5.5, 15.5, 5, 15);
  EXPECT_EQ(bp.pairCache.count, 0);
  b.aabb.set(6.0000001, 16.0000001, 5, 15);
  EXPECT_EQ(bp.pairCache.count, 1);
}

TEST(GachaDynamicTree, TouchingBoxesAreCachedButNotHandedOver) {
  BoxScene scene;
  Shape& a = scene.add(0, 10, 0, 10);
  Shape& b = scene.add(10, 20, 0, 10);
  dynamics::ContactManager cm;
  BroadPhaseDynamicTree bp(cm);
  bp.addAABB(a.aabb);
  bp.addAABB(b.aabb);
  EXPECT_EQ(bp.pairCache.count, 1);
  bp.detectNewPairs();
  EXPECT_EQ(bp.numPairs, 1);
  EXPECT_EQ(cm.numContacts, 0);
}

TEST(GachaDynamicTree, ALeavingShapesCachedPairsAreNeverHandedOver) {
  BoxScene scene;
  Shape& a = scene.add(0, 10, 0, 10);
  Shape& b = scene.add(5, 15, 5, 15);
  Shape& c = scene.add(8, 9, 8, 9);
  dynamics::ContactManager cm;
  BroadPhaseDynamicTree bp(cm);
  for (Shape* s : {&a, &b, &c}) bp.addAABB(s->aabb);
  ASSERT_EQ(bp.pairCache.count, 3);
  bp.removeAABB(b.aabb);
  bp.detectNewPairs();
  // Only (a, c) is handed over; the listed pairs name no removed shape.
  EXPECT_EQ(contactsOf(cm), (std::set<ShapePair>{&a < &c ? ShapePair{&a, &c} : ShapePair{&c, &a}}));
  for (auto [p, q] : pairsOf(bp)) {
    EXPECT_NE(p, &b);
    EXPECT_NE(q, &b);
  }
  // Removing one of two leaves makes the other the root.
  bp.removeAABB(c.aabb);
  EXPECT_EQ(bp.tree.root, &a.aabb.node);
  EXPECT_EQ(a.aabb.node.parent, nullptr);
  bp.removeAABB(a.aabb);
  EXPECT_EQ(bp.tree.root, nullptr);
}

TEST(GachaDynamicTree, FindsTheBruteForcePairsOnAStillScene) {
  std::mt19937 random(27);
  std::uniform_real_distribution<double> place(0, 100);
  std::uniform_real_distribution<double> size(0.5, 8);
  // The brute force gets twins with the same bounds (a box belongs to one
  // broad phase); the pairs are compared through the twins. Both scenes
  // outlive the contact managers.
  BoxScene scene;
  BoxScene twins;
  dynamics::ContactManager treeContacts;
  dynamics::ContactManager bruteContacts;
  BroadPhaseDynamicTree tree(treeContacts);
  bruteforce::BroadPhaseBruteForce brute(bruteContacts);
  for (int i = 0; i < 200; ++i) {
    const double x = place(random);
    const double y = place(random);
    Shape& s = scene.add(x, x + size(random), y, y + size(random));
    tree.addAABB(s.aabb);
  }
  std::vector<Shape*> mapped;
  for (AABB* b = tree.aabbs; b != nullptr; b = b->next) {
    Shape& t = twins.add(b->x1, b->x2, b->y1, b->y2);
    brute.addAABB(t.aabb);
    mapped.push_back(&t);
  }
  tree.detectNewPairs();
  brute.detectNewPairs();
  std::map<const Shape*, const Shape*> twinOf;
  std::size_t i = 0;
  for (AABB* b = tree.aabbs; b != nullptr; b = b->next) twinOf[mapped[i++]] = b->parent;
  std::set<ShapePair> fromBrute;
  for (auto [p, q] : contactsOf(bruteContacts)) {
    const Shape* x = twinOf[p];
    const Shape* y = twinOf[q];
    fromBrute.insert(x < y ? ShapePair{x, y} : ShapePair{y, x});
  }
  EXPECT_EQ(contactsOf(treeContacts), fromBrute);
  EXPECT_GT(fromBrute.size(), 10u);
}

}  // namespace
}  // namespace gacha_physics::collision::broadphase::dynamictree
