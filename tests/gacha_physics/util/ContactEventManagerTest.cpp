// The contact event lists: unordered queries, queries without a partner,
// the step window, growth, and removal by moving the last pair.
#include "gacha_physics/util/ContactEventManager.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/Body.hpp"

namespace gacha_physics::util {
namespace {

using collision::shape::ShapeCircle;
using dynamics::Body;

TEST(GachaContactEvents, QueriesIgnoreTheOrderAndCoverOneWindow) {
  ShapeCircle a(1);
  ShapeCircle b(1);
  ShapeCircle c(1);
  Body x;
  Body y;
  ContactEventManager m;
  m.onBeginShapeContact(a, b);
  m.onBeginBodyContact(x, y);
  for (auto [p, q] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    EXPECT_TRUE(m.shapesTouching(*p, q));
    EXPECT_TRUE(m.isShapeContactCreated(*p, q));
    EXPECT_FALSE(m.isShapeContactDestroyed(*p, q));
  }
  EXPECT_TRUE(m.bodiesTouching(y, &x));
  EXPECT_TRUE(m.isBodyContactCreated(y));
  EXPECT_TRUE(m.shapesTouching(a));
  EXPECT_FALSE(m.shapesTouching(c));
  EXPECT_FALSE(m.shapesTouching(a, &c));
  m.update();
  EXPECT_FALSE(m.isShapeContactCreated(a));
  EXPECT_FALSE(m.isBodyContactCreated(x));
  EXPECT_TRUE(m.shapesTouching(a, &b));
  EXPECT_TRUE(m.bodiesTouching(x, &y));
  // An end is recorded in the order reported, whatever the begin's order.
  m.onEndShapeContact(b, a);
  EXPECT_FALSE(m.shapesTouching(a));
  EXPECT_TRUE(m.isShapeContactDestroyed(a, &b));
  EXPECT_EQ(m.oldShapePairs.pairs[0].first, &b);
  // Ending and beginning again in one window: old, new and current at once.
  m.onEndBodyContact(x, y);
  m.onBeginBodyContact(x, y);
  EXPECT_TRUE(m.isBodyContactDestroyed(x, &y));
  EXPECT_TRUE(m.isBodyContactCreated(x, &y));
  EXPECT_TRUE(m.bodiesTouching(x, &y));
}

TEST(GachaContactEvents, ListsGrowByDoublingAndFillHolesFromTheEnd) {
  std::array<ShapeCircle*, 258> s{};
  std::vector<std::unique_ptr<ShapeCircle>> owned;
  for (auto& p : s) p = owned.emplace_back(std::make_unique<ShapeCircle>(1)).get();
  ContactEventManager m;
  EXPECT_EQ(m.shapePairs.capacity, 256);
  for (std::size_t i = 0; i < 257; ++i) m.onBeginShapeContact(*s[i], *s[257]);
  EXPECT_EQ(m.shapePairs.capacity, 512);
  EXPECT_EQ(m.newShapePairs.capacity, 512);
  EXPECT_EQ(m.shapePairs.num, 257);
  for (std::size_t i = 0; i < 257; ++i) EXPECT_EQ(m.shapePairs.pairs[i].first, s[i]);
  ContactEventManager n;
  n.onBeginShapeContact(*s[0], *s[1]);
  n.onBeginShapeContact(*s[2], *s[3]);
  n.onBeginShapeContact(*s[4], *s[5]);
  n.onEndShapeContact(*s[1], *s[0]);
  ASSERT_EQ(n.shapePairs.num, 2);
  EXPECT_EQ(n.shapePairs.pairs[0].first, s[4]);
  EXPECT_EQ(n.shapePairs.pairs[1].first, s[2]);
  EXPECT_EQ(n.shapePairs.pairs[2].first, nullptr);
  // An end never begun leaves the touching list intact.
  n.onEndShapeContact(*s[6], *s[7]);
  EXPECT_EQ(n.shapePairs.num, 2);
}

}  // namespace
}  // namespace gacha_physics::util
