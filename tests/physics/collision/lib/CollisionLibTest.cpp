// The collision library: registry, groups and group pairs, the search, hit
// lists and hit tests, and what a removal leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "physics/collision/lib/CollisionLib.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/support/Errors.hpp"

namespace physics::collision::lib {
namespace {

using physics::testing::errorOf;
using shape::Shape;

// Stands in for the narrow phase: only pairs with a circle can touch, and
// they touch when their boxes overlap strictly, unless told otherwise.
class FakeTouch : public ITouchTest {
 public:
  bool touching(Shape& a, Shape& b) override {
    calls.emplace_back(&a, &b);
    if (a.type != shape::ShapeType::Circle && b.type != shape::ShapeType::Circle) return false;
    if (&a == apart || &b == apart) return false;
    return a.aabb.overlapsStrictly(b.aabb);
  }
  std::vector<std::pair<Shape*, Shape*>> calls;
  const Shape* apart = nullptr;  // a shape whose exact outline touches nothing
};

struct LibTest : ::testing::Test {
  FakeTouch* touch = nullptr;
  std::unique_ptr<CollisionLib> lib;
  std::vector<std::unique_ptr<ShapeContainer>> containers;

  LibTest() {
    auto t = std::make_unique<FakeTouch>();
    touch = t.get();
    lib = std::make_unique<CollisionLib>(std::move(t));
  }
  // A fresh shape already sits at the pose (0, 0, 0), where a move does
  // nothing: it is synchronised there first.
  ShapeContainer& wrap(std::shared_ptr<Shape> s, double x, double y) {
    s->sync(0, 0, 1, 0, 0, 1);
    containers.push_back(std::make_unique<ShapeContainer>(std::move(s)));
    containers.back()->move(x, y);
    return *containers.back();
  }
  ShapeContainer& circle(double x, double y, double r = 1) {
    return wrap(std::make_shared<shape::ShapeCircle>(r), x, y);
  }
  ShapeContainer& rect(double x, double y) { return wrap(std::make_shared<shape::ShapeRect>(2, 2), x, y); }
  std::vector<const Shape*> hits(const ShapeContainer& c) {
    std::vector<const Shape*> out;
    for (std::int32_t k = 0; k < lib->hitCount(c); ++k) out.push_back(lib->hitAt(c, k));
    return out;
  }
  std::vector<std::pair<const Shape*, const Shape*>> pairs() {
    std::vector<std::pair<const Shape*, const Shape*>> out;
    for (broadphase::Pair* p = lib->pairs; p != nullptr; p = p->nextPair) out.emplace_back(p->shape1, p->shape2);
    return out;
  }
};

TEST_F(LibTest, GroupPairsDecideWhatIsSearched) {
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& b = circle(1, 0);
  ShapeContainer& c = circle(0.5, 0.5);
  lib->addShapeContainer(a, 0);
  lib->addShapeContainer(b, 1);
  lib->addShapeContainer(c, 2);
  lib->collisionSetting.addGroupPair(0, 1);
  lib->collisionSetting.addGroupPair(0, 5);  // an empty group
  lib->update();
  EXPECT_EQ(pairs(), (std::vector<std::pair<const Shape*, const Shape*>>{{a.shape.get(), b.shape.get()}}));
  EXPECT_TRUE(lib->hitTest(a, b));
  EXPECT_TRUE(lib->hitTest(b, a));
  EXPECT_FALSE(lib->hitTest(a, c));  // touching, but groups 0 and 2 are not paired
  EXPECT_EQ(hits(a), (std::vector<const Shape*>{b.shape.get()}));
  EXPECT_EQ(hits(c), (std::vector<const Shape*>{}));
  EXPECT_FALSE(lib->hitTest(a, a));
}

TEST_F(LibTest, GroupAgainstItselfFindsEachPairInBothOrders) {
  ShapeContainer& lone = circle(100, 100);
  lib->addShapeContainer(lone, 4);
  lib->collisionSetting.addGroupPair(4, 4);
  lib->update();
  EXPECT_EQ(lib->numPairs, 0);  // a container never hits itself
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& b = circle(1, 0);
  lib->addShapeContainer(a, 4);
  lib->addShapeContainer(b, 4);
  lib->update();
  EXPECT_EQ(lib->numPairs, 2);
  EXPECT_EQ(hits(a), (std::vector<const Shape*>{b.shape.get(), b.shape.get()}));
  EXPECT_EQ(hits(b), (std::vector<const Shape*>{a.shape.get(), a.shape.get()}));
  EXPECT_TRUE(lib->hitTest(a, b));
}

TEST_F(LibTest, HitListsFollowTheSearchOrder) {
  // Group 0: three circles in a row; group 1: a long rectangle over two.
  ShapeContainer& a1 = circle(0, 0);
  ShapeContainer& a2 = circle(10, 0);
  ShapeContainer& a3 = circle(20, 0);
  ShapeContainer& r = rect(5, 0);
  lib->addShapeContainer(a1, 0);
  lib->addShapeContainer(a2, 0);
  lib->addShapeContainer(a3, 0);
  lib->addShapeContainer(r, 1);
  r.get_shape().aabb.set(-1, 11, -1, 1);  // the exact test sees this box
  r.move(5, 0.5);
  r.get_shape().aabb.set(-1, 11, -1, 1);
  lib->setGroupIndex(r, 1, 1);  // re-insert with that box
  lib->collisionSetting.addGroupPair(1, 0);
  lib->update();
  // Pairs come (first group's shape, second group's shape).
  const auto found = pairs();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].first, r.shape.get());
  EXPECT_EQ(hits(r), (std::vector<const Shape*>{found[0].second, found[1].second}));
  EXPECT_EQ(lib->pairIndexOffsets[0], 0);
  EXPECT_EQ(lib->pairCounts[static_cast<std::size_t>(a3.index)], 0);
  EXPECT_EQ(lib->pairIndexOffsets[static_cast<std::size_t>(r.index)],
            lib->pairCounts[0] + lib->pairCounts[1] + lib->pairCounts[2]);
  EXPECT_TRUE(lib->hitTest(a1, r));
  EXPECT_TRUE(lib->hitTest(r, a2));
  EXPECT_FALSE(lib->hitTest(r, a3));
}

TEST_F(LibTest, OnlyOverlappingBoxesAreTestedExactly) {
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& edge = circle(2, 0);  // boxes share an edge only
  ShapeContainer& near = circle(0, 1.5);
  ShapeContainer& r1 = rect(0, 0);
  ShapeContainer& r2 = rect(1, 0);
  for (ShapeContainer* c : {&a, &edge, &near}) lib->addShapeContainer(*c, 0);
  lib->addShapeContainer(r1, 1);
  lib->addShapeContainer(r2, 1);
  touch->apart = near.shape.get();
  lib->collisionSetting.addGroupPair(0, 0);
  lib->collisionSetting.addGroupPair(1, 1);
  lib->update();
  for (auto [s1, s2] : touch->calls) {
    EXPECT_FALSE((s1 == a.shape.get() && s2 == edge.shape.get()) || (s2 == a.shape.get() && s1 == edge.shape.get()));
  }
  EXPECT_FALSE(lib->hitTest(a, edge));
  EXPECT_FALSE(lib->hitTest(a, near));  // boxes overlap, outlines do not
  EXPECT_FALSE(lib->hitTest(r1, r2));   // no circle: never a hit
  EXPECT_EQ(lib->numPairs, 0);
}

TEST_F(LibTest, DisabledContainersTakePartInNoHit) {
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& b = circle(1, 0);
  ShapeContainer& c = circle(0, 1);
  b.set_disabled(true);  // before registration: the flag lives in the box's node
  for (ShapeContainer* x : {&a, &b, &c}) lib->addShapeContainer(*x, 0);
  lib->collisionSetting.addGroupPair(0, 0);
  lib->update();
  EXPECT_FALSE(lib->hitTest(a, b));
  EXPECT_TRUE(lib->hitTest(a, c));
  EXPECT_EQ(hits(a), (std::vector<const Shape*>{c.shape.get(), c.shape.get()}));
  EXPECT_EQ(b.index, 1);
  lib->setGroupIndex(b, -1, 3);
  lib->setGroupIndex(b, 3, 0);
  EXPECT_TRUE(b.get_disabled());
  b.set_disabled(false);
  EXPECT_FALSE(lib->hitTest(a, b));  // takes effect at the next update
  lib->update();
  EXPECT_TRUE(lib->hitTest(a, b));
  EXPECT_TRUE(lib->hitTest(c, b));
}

TEST_F(LibTest, MovesUpdateShapeBoxAndLeaf) {
  ShapeContainer& a = circle(0, 0);
  Shape& s = a.get_shape();
  EXPECT_EQ(s.container, &a);
  // A fresh shape at the origin: moving it there does not synchronise it.
  ShapeContainer fresh(std::make_shared<shape::ShapeCircle>(2));
  fresh.move(0, 0);
  EXPECT_EQ(fresh.get_shape().aabb.x1, 0);
  // An unregistered container: shape and box only; the leaf is copied later.
  a.move(5, 6, 0.5);
  EXPECT_EQ(s.x, 5);
  EXPECT_EQ(s.angle, 0.5);
  EXPECT_EQ(s.aabb.x1, 4);
  EXPECT_EQ(s.aabb.groupNode().x1, 0);
  lib->addShapeContainer(a, 2);
  EXPECT_EQ(s.aabb.groupNode().x1, 4);
  // The same pose does nothing: no sync, no re-insertion.
  s.aabb.set(100, 101, 100, 101);
  a.move(5, 6, 0.5);
  EXPECT_EQ(s.aabb.x1, 100);
  EXPECT_EQ(s.aabb.groupNode().x1, 4);
  a.move(7, 6, 0.5);
  EXPECT_EQ(s.aabb.x1, 6);
  EXPECT_EQ(s.aabb.groupNode().x1, 6);
  // A new radius without a move keeps the old tree box.
  static_cast<shape::ShapeCircle&>(s).setRadius(3);
  EXPECT_EQ(s.aabb.groupNode().x1, 6);
  a.move(7, 6, 0);
  EXPECT_EQ(s.aabb.groupNode().x1, 4);
  // A rectangle posed by a container turns with the container's angle.
  ShapeContainer& r = rect(0, 0);
  r.move(0, 0, 1.5707963267948966);
  EXPECT_EQ(static_cast<shape::ShapeRect&>(r.get_shape()).basis00, 0);
  EXPECT_EQ(static_cast<shape::ShapeRect&>(r.get_shape()).basis10, 1);
}

TEST_F(LibTest, RegistrySlotsAndGrowth) {
  std::vector<ShapeContainer*> cs;
  for (int i = 0; i < 129; ++i) {
    cs.push_back(&circle(i * 10, 0));
    lib->addShapeContainer(*cs.back(), i % 32);
    if (i == 126) {
      EXPECT_EQ(lib->pairCounts.size(), 128u);
    }
    if (i == 127) {
      EXPECT_EQ(lib->pairCounts.size(), 256u);
      EXPECT_EQ(lib->pairIndexOffsets.size(), 256u);
      EXPECT_EQ(lib->shapeContainers.size(), 128u);
    }
  }
  EXPECT_EQ(lib->shapeContainers.size(), 256u);
  for (int i = 0; i < 129; ++i) {
    EXPECT_EQ(cs[static_cast<std::size_t>(i)]->index, i);
    EXPECT_EQ(lib->shapeContainers[static_cast<std::size_t>(i)], cs[static_cast<std::size_t>(i)]);
  }
  // Removing the last slot leaves the rest; removing another moves the last
  // container into the freed slot.
  lib->removeShapeContainer(*cs[128], 0);
  EXPECT_EQ(cs[128]->index, -1);
  EXPECT_EQ(lib->numShapeContainers, 128);
  lib->removeShapeContainer(*cs[5], 5);
  EXPECT_EQ(cs[127]->index, 5);
  EXPECT_EQ(lib->shapeContainers[5], cs[127]);
  EXPECT_EQ(cs[6]->index, 6);
  EXPECT_EQ(lib->numShapeContainers, 127);
  // Removed containers can be added again, to any group.
  lib->addShapeContainer(*cs[5], 31);
  EXPECT_EQ(cs[5]->index, 127);
}

TEST_F(LibTest, MisuseIsRefusedAndChangesNothing) {
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& loose = circle(0, 0);
  lib->addShapeContainer(a, 3);
  EXPECT_EQ(errorOf([&] { lib->addShapeContainer(a, 4); }), "ShapeContainerを複数のグループに登録することはできません");
  EXPECT_EQ(errorOf([&] { lib->removeShapeContainer(a, 4); }), "ShapeContainerがグループ4に登録されていません");
  EXPECT_EQ(errorOf([&] { lib->removeShapeContainer(loose, 0); }), "ShapeContainerがグループ0に登録されていません");
  EXPECT_EQ(errorOf([&] { lib->setGroupIndex(a, 12, 5); }), "ShapeContainerがグループ12に登録されていません");
  EXPECT_EQ(errorOf([&] { lib->setGroupIndex(loose, 12, 5); }), "ShapeContainerがグループ12に登録されていません");
  EXPECT_EQ(errorOf([&] { lib->setGroupIndex(loose, -1, 5); }), "ShapeContainerがどのグループにも登録されていません");
  for (int bad : {-1, 32}) {
    EXPECT_EQ(errorOf([&] { lib->addShapeContainer(loose, bad); }), "Internal Error");
    EXPECT_EQ(errorOf([&] { lib->setGroupIndex(a, 3, bad); }), "Internal Error");
    EXPECT_EQ(errorOf([&] { (void)lib->getCollisionGroup(bad); }), "Internal Error");
  }
  EXPECT_EQ(errorOf([] { ShapeContainer c(nullptr); }), "Internal Error");
  EXPECT_EQ(a.parentGroup, &lib->getCollisionGroup(3));
  EXPECT_EQ(a.index, 0);
  EXPECT_EQ(lib->numShapeContainers, 1);
  EXPECT_EQ(lib->getCollisionGroup(3).root, &a.get_shape().aabb.groupNode());

  ShapeContainer& b = circle(0.5, 0);
  lib->addShapeContainer(b, 3);
  lib->collisionSetting.addGroupPair(3, 3);
  lib->collisionSetting.addGroupPair(3, 33);
  EXPECT_EQ(errorOf([&] { lib->update(); }), "Internal Error");
  EXPECT_EQ(lib->numPairs, 0);
}

TEST_F(LibTest, RemovalLeavesNoStaleShapeAndMovedContainerKeepsItsHits) {
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& gone = circle(1, 0);
  ShapeContainer& b = circle(0, 1);
  ShapeContainer& far1 = circle(100, 0);
  ShapeContainer& far2 = circle(101, 0);
  for (ShapeContainer* c : {&a, &gone, &b, &far1, &far2}) lib->addShapeContainer(*c, 0);
  lib->collisionSetting.addGroupPair(0, 0);
  lib->update();
  ASSERT_TRUE(lib->hitTest(a, gone));
  ASSERT_TRUE(lib->hitTest(far1, far2));
  const Shape* goneShape = gone.shape.get();
  lib->removeShapeContainer(gone, 0);
  // far2 moved into gone's slot and still answers with its own hits.
  EXPECT_EQ(far2.index, 1);
  EXPECT_TRUE(lib->hitTest(far1, far2));
  EXPECT_EQ(hits(far2), (std::vector<const Shape*>{far1.shape.get(), far1.shape.get()}));
  EXPECT_TRUE(lib->hitTest(a, b));
  EXPECT_FALSE(lib->hitTest(a, gone));
  for (const ShapeContainer* c : {&a, &b, &far1, &far2}) {
    for (const Shape* h : hits(*c)) EXPECT_NE(h, goneShape);
  }
  for (auto [s1, s2] : pairs()) {
    EXPECT_NE(s1, goneShape);
    EXPECT_NE(s2, goneShape);
  }
  for (const Shape* h : lib->hittingShapes) EXPECT_NE(h, goneShape);
  EXPECT_EQ(lib->numPairs, 4);  // a-b and far1-far2, each in both orders
  // The next update finds the same without the removed one.
  lib->update();
  EXPECT_EQ(lib->numPairs, 4);
  EXPECT_TRUE(lib->hitTest(far2, far1));
}

TEST_F(LibTest, UpdateReusesItsPairsInOrder) {
  ShapeContainer& a = circle(0, 0);
  ShapeContainer& b = circle(1, 0);
  ShapeContainer& c = circle(0, 1);
  for (ShapeContainer* x : {&a, &b, &c}) lib->addShapeContainer(*x, 0);
  lib->collisionSetting.addGroupPair(0, 0);
  lib->update();
  std::vector<broadphase::Pair*> first;
  for (broadphase::Pair* p = lib->pairs; p != nullptr; p = p->nextPair) first.push_back(p);
  ASSERT_EQ(first.size(), 6u);
  lib->update();
  std::vector<broadphase::Pair*> second;
  for (broadphase::Pair* p = lib->pairs; p != nullptr; p = p->nextPair) second.push_back(p);
  EXPECT_EQ(second, first);
  EXPECT_EQ(lib->pairsMade(), 6u);
  // Called alone, the search appends without emptying the list.
  lib->addPairsBetweenGroups(0, 0);
  EXPECT_EQ(lib->numPairs, 12);
  EXPECT_EQ(lib->hitCount(a), 4);
}

}  // namespace
}  // namespace physics::collision::lib
