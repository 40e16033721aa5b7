/*
 * Checks a content map that is bounded by the summed size of its contents. Adding past the bound
 * releases nothing at once: the write books a trim through Delay, and the tests run it by hand
 * with Delay::step(), so what is expected before a step differs from what is expected after it.
 * The release callback writes down each key it gets, which makes both the victims and their order
 * visible. The booked work is shared static state, so each fixture starts by resetting it.
 */
#include "vavuzav/asset/AssetLruMap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"

namespace assetLruMapTest {

namespace {

using jp::tenu::util::Delay;
using vavuzav::asset::AssetLruMap;
// A content is its size.
using Content = std::shared_ptr<std::int64_t>;
using Map = AssetLruMap<Content>;

// The release callback holds a pointer to this fixture, so a fixture must not be copied or moved
// once built. released is declared before map and so outlives it. A second fixture in one test
// resets Delay too; finish with the first one before building it.
struct Fixture {
  explicit Fixture(lang::Int bound) { Delay::resetForTesting(); map = make(bound); }
  std::shared_ptr<Map> make(lang::Int bound) {
    return Map::create(
        bound, [](const Content& c) { return *c; },
        [this](const std::string& key, const Content&) { released.push_back(key); });
  }
  void add(const std::string& key, std::int64_t size) { map->add(key, std::make_shared<std::int64_t>(size)); }
  std::vector<std::string> released;
  std::shared_ptr<Map> map;
};

using Keys = std::vector<std::string>;

TEST(AssetLruMap, TheTrimKeepsTheNewestRunThatFitsTheBound) {
  // The two newest sum exactly to the bound: only the oldest goes.
  Fixture f(8'388'608);
  // The three sizes sum to 8,388,609, one past the bound.
  f.add("oldest", 1);
  f.add("older", 4'194'304);
  f.add("newest", 4'194'304);
  EXPECT_TRUE(f.released.empty());
  Delay::step();
  EXPECT_EQ(f.released, Keys{"oldest"});
  EXPECT_TRUE(f.map->isUsable("older"));
  EXPECT_TRUE(f.map->isUsable("newest"));

  // The same two entries alone sum to exactly the bound, which still fits.
  Fixture g(8'388'608);
  g.add("older", 4'194'304);
  g.add("newest", 4'194'304);
  Delay::step();
  EXPECT_TRUE(g.released.empty());
}

TEST(AssetLruMap, AnEntryLargerThanTheBoundGoesEvenWhenNewestWithEveryOlderOne) {
  Fixture f(100);
  f.add("a", 1);
  f.add("b", 1);
  // Counted from the newest, the sum is already 101 here, so neither older entry can fit behind
  // it.
  f.add("huge", 101);
  Delay::step();
  EXPECT_EQ(f.released, (Keys{"a", "b", "huge"}));
  // The released keys stay, at the newest end in the order written.
  EXPECT_EQ(f.map->lruContents(), (Keys{"a", "b", "huge"}));
}

TEST(AssetLruMap, ReadsMarkTheKeyAsUsedButListeningDoesNot) {
  struct Case {
    const char* what;
    void (*read)(Map&);
    const char* released;
  } cases[] = {
      {"getContent", [](Map& m) { m.getContent("a"); }, "b"},
      {"isUsable", [](Map& m) { m.isUsable("a"); }, "b"},
      {"listenLoadAsset", [](Map& m) { m.listenLoadAsset("a", [] {}); }, "a"},
      {"markAsUsed", [](Map& m) { m.markAsUsed("a"); }, "b"},
  };
  // Three entries of size 1 under a bound of 2 mean that one must go. A read that counts as use
  // moves "a" to the newest end and leaves "b" the oldest; otherwise "a" goes.
  for (const Case& c : cases) {
    Fixture f(2);
    f.add("a", 1);
    f.add("b", 1);
    f.add("c", 1);
    c.read(*f.map);
    Delay::step();
    EXPECT_EQ(f.released, Keys{c.released}) << c.what;
  }
}

TEST(AssetLruMap, WritesOfOneFrameBookOneTrimAndATrimThatReleasedBooksOneMore) {
  Fixture f(1);
  for (int i = 0; i < 5; ++i) f.add("k" + std::to_string(i), 1);
  f.map->disposeContent("k0");
  EXPECT_EQ(Delay::pendingCount(), 1u);
  EXPECT_TRUE(f.map->willTrimToSize());
  Delay::step();
  // "k0" comes first because disposeContent released it directly; the trim then drops the rest
  // down to the single newest.
  EXPECT_EQ(f.released, (Keys{"k0", "k1", "k2", "k3"}));
  // The releases wrote: one more trim, which finds nothing to release.
  EXPECT_EQ(Delay::pendingCount(), 1u);
  Delay::step();
  EXPECT_EQ(f.released.size(), 4u);
  EXPECT_EQ(Delay::pendingCount(), 0u);
  // Until a content arrives.
  f.map->loadAsset("late", [] {}, [](const std::string&, Map::Arrival arrive) { arrive(std::make_shared<std::int64_t>(1)); });
  Delay::step();
  EXPECT_EQ(f.released.back(), "k4");
}

TEST(AssetLruMap, ALoadInProgressPastTheBoundIsReleasedWhenItArrives) {
  Fixture f(1);
  Map::Arrival arrival;
  // Keeping the arrival holds the load open across the trim.
  f.map->loadAsset("loading", [] {}, [&](const std::string&, Map::Arrival a) { arrival = std::move(a); });
  f.add("new", 1);
  f.add("newer", 1);
  Delay::step();
  // "newer" fills the bound alone. "loading" has no content to release yet, so the trim can only
  // ask for its disposal, which is why the listener below is refused.
  EXPECT_EQ(f.released, Keys{"new"});
  EXPECT_FALSE(f.map->listenLoadAsset("loading", [] {}));
  arrival(std::make_shared<std::int64_t>(1));
  EXPECT_EQ(f.released, (Keys{"new", "loading"}));
}

TEST(AssetLruMap, ALowerBoundBooksATrimAndAHigherOneDoesNot) {
  Fixture f(10);
  f.add("a", 3);
  f.add("b", 3);
  // Drain what the adds booked, so that the counts below come from set_maxSize alone.
  Delay::step();
  Delay::step();
  ASSERT_EQ(Delay::pendingCount(), 0u);
  EXPECT_EQ(f.map->set_maxSize(20), 20);
  EXPECT_EQ(Delay::pendingCount(), 0u);
  EXPECT_EQ(f.map->set_maxSize(4), 4);
  EXPECT_EQ(Delay::pendingCount(), 1u);
  Delay::step();
  EXPECT_EQ(f.released, Keys{"a"});
}

TEST(AssetLruMap, SizesBeyondThirtyTwoBitsSaturateAndSumInSixtyFourBits) {
  const lang::Int most = std::numeric_limits<lang::Int>::max();
  // A 70,000 x 70,000 texture: wrapped to 32 bits it would count as a
  // negative size and let everything stay.
  Fixture f(most - 1);
  f.add("small", 1);
  f.add("huge", std::int64_t{70'000} * 70'000);
  Delay::step();
  EXPECT_EQ(f.released, (Keys{"small", "huge"}));

  // Two sizes whose sum passes 2^31: the older goes.
  Fixture g(most);
  // The sum 2^31 is one more than the bound of 2^31 - 1.
  g.add("a", std::int64_t{1} << 30);
  g.add("b", std::int64_t{1} << 30);
  Delay::step();
  EXPECT_EQ(g.released, Keys{"a"});
}

TEST(AssetLruMap, TheBookedTrimDiesWithTheMapAndStopsOnDispose) {
  {
    Fixture f(1);
    f.add("a", 1);
    f.add("b", 1);
    f.map->dispose();
    EXPECT_EQ(Delay::pendingCount(), 0u);
    EXPECT_FALSE(f.map->willTrimToSize());
    // Sorted because the order in which dispose releases is not part of the check.
    std::sort(f.released.begin(), f.released.end());
    EXPECT_EQ(f.released, (Keys{"a", "b"}));
  }
  Fixture g(1);
  g.add("a", 1);
  g.add("b", 1);
  std::weak_ptr<Map> weak = g.map;
  g.map.reset();
  // Expiry shows that the booked trim holds no owning reference to the map. Dropping the map
  // releases no content either; that takes a dispose.
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(Delay::pendingCount(), 0u);
  Delay::step();
  EXPECT_TRUE(g.released.empty());
}

TEST(AssetLruMap, ShiftingAndRemovingTakeTheKeyOutOfTheUseOrder) {
  Fixture f(100);
  f.add("a", 1);
  f.add("b", 1);
  f.add("c", 1);
  f.map->shiftContent("a");
  EXPECT_TRUE(f.map->remove("b"));
  // A position left over from the first "a" would show up here as a duplicate or as "a" ahead of
  // "c".
  f.add("a", 1);
  EXPECT_EQ(f.map->lruContents(), (Keys{"c", "a"}));
}

}  // namespace

}  // namespace assetLruMapTest
