// The pair lists of the contact events: growth, removal by moving the last
// entry into the hole, unordered lookups and colliding lookups.
#include <gtest/gtest.h>

#include <array>

#include "physics/util/PairList.hpp"

namespace physics::util {
namespace {

using dynamics::constraint::contact::Contact;

struct Thing {
  int id = 0;
};

TEST(PairList, GrowsByDoublingAndKeepsItsEntries) {
  std::array<Thing, 21> t{};
  Contact c;
  PairList<Thing> list;
  EXPECT_EQ(list.capacity, 8);
  for (int i = 0; i < 9; ++i) list.addPair(t[static_cast<std::size_t>(i)], t[20], c);
  EXPECT_EQ(list.capacity, 16);
  EXPECT_EQ(list.get_length(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(list.pairs[static_cast<std::size_t>(i)].first, &t[static_cast<std::size_t>(i)]);
  for (int i = 9; i < 20; ++i) list.addPair(t[static_cast<std::size_t>(i)], t[20], c);
  EXPECT_EQ(list.capacity, 32);
  list.clear();
  EXPECT_EQ(list.get_length(), 0);
  EXPECT_EQ(list.capacity, 32);
  EXPECT_EQ(list.pairs[19].first, nullptr);
}

TEST(PairList, RemovalMovesTheLastEntryIntoTheHole) {
  std::array<Thing, 4> t{};
  Contact c;
  PairList<Thing> list;
  list.addPair(t[0], t[1], c);
  list.addPair(t[1], t[2], c);
  list.addPair(t[2], t[3], c);
  // Either order finds the pair.
  list.removePair(t[1], t[0]);
  ASSERT_EQ(list.get_length(), 2);
  EXPECT_EQ(list.pairs[0].first, &t[2]);
  EXPECT_EQ(list.pairs[0].second, &t[3]);
  EXPECT_EQ(list.pairs[1].first, &t[1]);
  EXPECT_EQ(list.pairs[2].first, nullptr);
  // Absent pairs change nothing.
  list.removePair(t[0], t[3]);
  EXPECT_EQ(list.get_length(), 2);
}

TEST(PairList, LookupsIgnoreOrderAndColliding) {
  std::array<Thing, 4> t{};
  Contact quiet;
  Contact pushing;
  pushing.numContactPoints = 1;
  pushing.contactPoint1.impulseN = -0.5;
  PairList<Thing> list;
  list.addPair(t[0], t[1], quiet);
  list.addPair(t[2], t[0], pushing);
  EXPECT_TRUE(list.contains(t[1], &t[0]));
  EXPECT_TRUE(list.contains(t[1]));
  EXPECT_FALSE(list.contains(t[1], &t[2]));
  EXPECT_FALSE(list.contains(t[3]));
  EXPECT_FALSE(list.containsColliding(t[1]));
  // The quiet entry does not stop the scan.
  EXPECT_TRUE(list.containsColliding(t[0]));
  EXPECT_TRUE(list.containsColliding(t[0], &t[2]));
  // The list does not refuse a second entry for a pair.
  list.addPair(t[1], t[0], quiet);
  EXPECT_EQ(list.get_length(), 3);
}

}  // namespace
}  // namespace physics::util
