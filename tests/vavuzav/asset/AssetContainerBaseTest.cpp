#include "vavuzav/asset/AssetContainerBase.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"

namespace assetContainerBaseTest {

namespace {

using vavuzav::asset::AssetGroupKind;
using Tools = vavuzav::asset::logic::AssetGroupKindTools;
using vavuzav::common::progress::ProgressManager;

struct Builder {
  std::string name;
};
struct Group {
  AssetGroupKind kind;
  std::shared_ptr<Builder> builder;
};
// A cache whose load finishes when told.
struct Cache {
  std::string name;
  int disposed = 0;
  // One step, number 0, with the whole weight. It stays open until finish() completes it, so a
  // test decides when a cache counts as loaded.
  std::shared_ptr<ProgressManager> progress = ProgressManager::create({{0, 1.0}});
  // Counts instead of setting a flag, so a cache disposed twice shows up as 2.
  void dispose() { ++disposed; }
  std::shared_ptr<ProgressManager> progressManager() const { return progress; }
  void finish() { progress->complete(0); }
};
using Container = vavuzav::asset::AssetContainerBase<AssetGroupKind, Group, Cache, Builder>;
using Caches = std::vector<std::shared_ptr<Cache>>;

// Holds a container and the log of what it resolved. The resolver captures this, so the container
// must not be used after its fixture is gone.
struct Fixture {
  std::vector<std::string> resolved;  // "builder <- cache,cache"
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>(1000);
  std::shared_ptr<Container> container;
  Fixture() {
    Container::Wiring w;
    w.isGlobalGroup = &Tools::isGlobalGroup;
    w.isAfterGlobal = &Tools::isAfterGlobal;
    w.equals = &Tools::equals;
    w.emptyBuilder = [] { return std::make_shared<Builder>(Builder{"empty"}); };
    w.clock = clock;
    container = std::make_shared<Container>(
        "View",
        [this](const std::shared_ptr<Builder>& b, Caches given) {
          // Writes the given caches in the order received, for example "town <- loading global",
          // so the comparisons check order as well as content.
          std::string line = b->name + " <-";
          for (const auto& c : given) line += " " + c->name;
          resolved.push_back(line);
          // The cache takes its builder's name, which lets later log lines tell which caches were
          // handed on.
          return std::make_shared<Cache>(Cache{b->name});
        },
        w);
  }
  static Group group(const AssetGroupKind& kind, const std::string& name) {
    return {kind, std::make_shared<Builder>(Builder{name})};
  }
  std::shared_ptr<Cache> cache(const AssetGroupKind& kind) const { return container->getCache(kind); }
};

AssetGroupKind town(int id) {
  AssetGroupKind::Town t{};
  t.value.value = id;
  return AssetGroupKind{t};
}
const AssetGroupKind kLoading{AssetGroupKind::Loading{}};
const AssetGroupKind kGlobal{AssetGroupKind::Global{false}};
const AssetGroupKind kHome{AssetGroupKind::Home{}};
const AssetGroupKind kShop{AssetGroupKind::Shop{}};
const AssetGroupKind kEvent{AssetGroupKind::Event{}};

TEST(AssetContainerBase, LaterGroupsOfOneBatchAreBuiltOverItsGlobalCaches) {
  Fixture f;
  auto progress = f.container->addGroups({Fixture::group(kLoading, "loading"), Fixture::group(kGlobal, "global"),
                                          Fixture::group(town(1), "town")});
  // The loading and global groups are built over nothing, even though loading comes before global
  // in the batch. Only the town group receives both.
  EXPECT_EQ(f.resolved, (std::vector<std::string>{"loading <-", "global <-", "town <- loading global"}));
  EXPECT_EQ(progress->totalWeight(), 3);
  f.cache(kLoading)->finish();
  f.cache(kGlobal)->finish();
  // Two of the three weights are done, and the batch waits for the town cache.
  EXPECT_FALSE(progress->get_completed());
  f.cache(town(1))->finish();
  EXPECT_TRUE(progress->get_completed());
  EXPECT_EQ(f.container->getGlobalGroups(), (Caches{f.cache(kLoading), f.cache(kGlobal)}));
}

TEST(AssetContainerBase, CurrentGroupsCarryNoWeightAndOneKindTwiceIsOneCache) {
  Fixture f;
  auto twice = f.container->addGroups({Fixture::group(kHome, "home"), Fixture::group(kHome, "home again")});
  EXPECT_EQ(f.resolved, std::vector<std::string>{"home <-"});
  EXPECT_EQ(f.container->assetCacheKeys(), std::vector<AssetGroupKind>{kHome});
  // The second builder is never resolved, yet both entries count: the weight is 2, and finishing
  // the one shared cache completes both.
  EXPECT_EQ(twice->totalWeight(), 2);
  // Named again while still loading: complete at once.
  auto again = f.container->addGroups({Fixture::group(kHome, "home")});
  EXPECT_TRUE(again->get_completed());
  EXPECT_FALSE(twice->get_completed());
  f.cache(kHome)->finish();
  EXPECT_TRUE(twice->get_completed());
  EXPECT_EQ(f.container->getLacked({kHome, kShop}), std::vector<AssetGroupKind>{kShop});
}

TEST(AssetContainerBase, AReservedCacheAnswersUntilTheNextResetAndCanBeTakenUp) {
  // Runs the same steps twice. Only the last reset differs, by naming the reserved shop or leaving
  // it out.
  for (const bool nameItAgain : {false, true}) {
    Fixture f;
    f.container->addGroups({Fixture::group(kHome, "home"), Fixture::group(kShop, "shop")});
    const auto shop = f.cache(kShop);
    f.container->reserveReset({kHome});
    EXPECT_EQ(f.container->assetCacheKeys(), std::vector<AssetGroupKind>{kHome});
    EXPECT_EQ(f.container->reservedResetAssetCacheKeys(), std::vector<AssetGroupKind>{kShop});
    // getCache still looks among the reserved caches, while existsCache answers for the current
    // ones only.
    EXPECT_EQ(f.cache(kShop), shop);
    EXPECT_FALSE(f.container->existsCache(kShop));
    f.container->reset(nameItAgain ? std::vector<AssetGroupKind>{kHome, kShop} : std::vector<AssetGroupKind>{kHome});
    // Naming the kind moves the cache back to the current list undisposed. Leaving it out disposes
    // it once.
    EXPECT_EQ(shop->disposed, nameItAgain ? 0 : 1);
    EXPECT_EQ(f.container->existsCache(kShop), nameItAgain);
    EXPECT_TRUE(f.container->reservedResetAssetCaches().empty());
  }
}

TEST(AssetContainerBase, AddingAReservedGroupAdoptsItsCache) {
  Fixture f;
  f.container->addGroups({Fixture::group(kHome, "home"), Fixture::group(kShop, "shop")});
  f.cache(kShop)->finish();
  f.container->reserveReset({kHome});
  f.resolved.clear();
  auto progress = f.container->addGroups({Fixture::group(kShop, "shop again")});
  EXPECT_TRUE(f.resolved.empty());
  // A reserved group is not current, so taking it up carries weight 1, unlike naming a current
  // group again. Its cache had finished before, so the batch is complete at once.
  EXPECT_EQ(progress->totalWeight(), 1);
  EXPECT_TRUE(progress->get_completed());
  EXPECT_EQ(f.container->assetCacheKeys(), (std::vector<AssetGroupKind>{kHome, kShop}));
  EXPECT_TRUE(f.container->reservedResetAssetCaches().empty());
}

TEST(AssetContainerBase, ChangingGroupsDisposesTheOthersAndLeavesTheReserved) {
  Fixture f;
  f.container->addGroups({Fixture::group(kHome, "home"), Fixture::group(kEvent, "event")});
  // The shop has no cache yet, and naming it here does no harm. Home stays current and event
  // becomes reserved.
  f.container->reserveReset({kHome, kShop});
  f.container->addGroups({Fixture::group(kShop, "shop")});
  const auto event = f.cache(kEvent);
  const auto shop = f.cache(kShop);
  // Current: home, shop; reserved: event.
  f.container->changeGroups({kHome}, {Fixture::group(kEvent, "event again")});
  // The shop was current and not among the kinds to keep, so it is disposed. The reserved event is
  // passed over and then adopted by the group being added.
  EXPECT_EQ(shop->disposed, 1);
  EXPECT_EQ(event->disposed, 0);
  EXPECT_EQ(f.cache(kEvent), event);  // taken up again, no new cache
  EXPECT_EQ(f.container->assetCacheKeys(), (std::vector<AssetGroupKind>{kHome, kEvent}));
  EXPECT_EQ(f.cache(kShop), nullptr);
  f.container->reset({});
  // Still 1: the earlier change dropped the shop from the lists, so this reset cannot dispose it
  // again.
  EXPECT_EQ(shop->disposed, 1);
  EXPECT_EQ(event->disposed, 1);
}

TEST(AssetContainerBase, ACacheDisposedByAChangeNeverAnswersThroughAReservedEntry) {
  Fixture f;
  f.container->addGroups({Fixture::group(kHome, "home"), Fixture::group(kShop, "shop")});
  const auto shop = f.cache(kShop);
  f.container->reserveReset({kHome});
  f.container->addCache(kShop, shop);  // current and reserved at once
  f.container->changeGroups({kHome}, {});
  EXPECT_EQ(shop->disposed, 1);
  // The change must also remove the reserved entry for the same cache. Otherwise getCache would
  // return a disposed cache here, and dispose() below would raise the count to 2.
  EXPECT_EQ(f.cache(kShop), nullptr);
  f.container->dispose();
  EXPECT_EQ(shop->disposed, 1);
}

TEST(AssetContainerBase, GetOrAddCacheGivesTheGlobalThenTheExtraKindsCaches) {
  Fixture f;
  f.container->addGroups({Fixture::group(kLoading, "loading"), Fixture::group(kShop, "shop")});
  f.resolved.clear();
  const auto made = f.container->getOrAddCache(kHome, {kEvent, kShop});
  // The empty builder is used because no group was given for home. Loading comes first as a global
  // cache, event is skipped since it has no cache, and shop follows.
  EXPECT_EQ(f.resolved, std::vector<std::string>{"empty <- loading shop"});
  // The existing cache is returned whatever extra kinds are passed, and nothing is resolved again.
  EXPECT_EQ(f.container->getOrAddCache(kHome, {}), made);
  EXPECT_EQ(f.resolved.size(), 1u);
  EXPECT_TRUE(f.container->existsCache(kHome));
}

TEST(AssetContainerBase, DisposeReleasesEveryCacheOnceAndEmptiesTheLists) {
  Fixture f;
  f.container->addGroups({Fixture::group(kHome, "home"), Fixture::group(kShop, "shop")});
  // Leaves home current and shop reserved, so dispose() has to clear both lists.
  f.container->reserveReset({kHome});
  const auto home = f.cache(kHome);
  const auto shop = f.cache(kShop);
  f.container->dispose();
  EXPECT_EQ(home->disposed, 1);
  EXPECT_EQ(shop->disposed, 1);
  EXPECT_TRUE(f.container->assetCaches().empty());
  EXPECT_EQ(f.cache(kShop), nullptr);
}

TEST(AssetContainerBase, TheLoadTimeLogLine) {
  vztest::NoteCapture capture;
  Fixture f;
  // The clock starts at 1000 and moves to 1025. With a start time of 1000, the line must report
  // 25ms.
  f.clock->advance(25);
  f.container->noteLog(town(3), 1000);
  // One line of the container's own (the rest is the framework's).
  int found = 0;
  std::string all;
  for (const auto& line : capture.texts()) {
    all += line + "\n";
    if (line.find("[View]Town(3):25ms") != std::string::npos) ++found;
  }
  EXPECT_EQ(found, 1) << all;
}

}  // namespace

}  // namespace assetContainerBaseTest
