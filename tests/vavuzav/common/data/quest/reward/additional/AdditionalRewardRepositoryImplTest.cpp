// The additional rewards of running events: collect-item keys (relations by
// quest range, groups by enemy level, repeats kept) before pickup keys (the
// co-op battles of the featured node only), the item search over running
// pickups (an element reward through the enemy elements of the node's
// quests), and a pickup schedule's rewards and elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/common/data/quest/reward/additional/AdditionalRewardRepositoryImpl.hpp"
#include "vavuzav/common/data/quest/reward/additional/PickupRewardTools.hpp"
#include "vavuzav/common/data/quest/support/RewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace id = vavuzav::common::data::quest::id;
namespace rw = vavuzav::common::data::quest::reward;
namespace ad = rw::additional;
namespace bb = vavuzav::common::data::quest::normal::bossBattle;
using Kind = rw::QuestRewardKind;
using Search = vavuzav::common::data::item::search::SearchItemKind;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using CollectItems = ad::CollectItemEventRepositoryForAdditionalReward;
using Schedule = ad::BossBattleRepositoryForAdditionalReward::Schedule;

// Groups by enemy level as the event tables would give them.
class LevelRelation final : public CollectItems::RewardRelation {
 public:
  explicit LevelRelation(std::map<lang::Int, std::vector<lang::Int>> byLevel) : byLevel_(std::move(byLevel)) {}
  std::vector<lang::Int> getAdditionalRewardGroupIdsByEnemyLevel(lang::Int level) const override {
    const auto it = byLevel_.find(level);
    // A level without an entry gives an empty list, not an error. The level 39 case below relies
    // on this to get no collect-item keys.
    return it == byLevel_.end() ? std::vector<lang::Int>{} : it->second;
  }

 private:
  std::map<lang::Int, std::vector<lang::Int>> byLevel_;
};

class ListedEvent final : public CollectItems::Event {
 public:
  std::vector<CollectItems::QuestRelation> getQuestRelationData() const override { return relations; }
  std::vector<CollectItems::QuestRelation> relations;
};

// The events it lists, whatever the time; none when locked.
class ListedCollectItems final : public CollectItems {
 public:
  // The time does not filter the events; it is recorded so that a test can check which time the
  // repository passed on. The method is const, hence the mutable field.
  std::vector<std::shared_ptr<const Event>> getAvailableCollectItemEvents(AppTime time) const override {
    askedTime = time;
    return events;
  }
  std::vector<std::shared_ptr<const Event>> events;
  mutable AppTime askedTime;
};

class ListedPickups final : public ad::BossBattleRepositoryForAdditionalReward {
 public:
  // The time is ignored, so whatever a test puts in schedules counts as running.
  std::vector<Schedule> getMultiPickupEventSchedulesWithinPeriod(AppTime) const override { return schedules; }
  std::vector<Schedule> schedules;
};

// The id packs chapter, node and quest number in steps of 1000: 2'003'001 is chapter 2, node 3,
// quest 1.
id::QuestIdGroupKind coop(lang::Int compositeId) {
  return id::QuestIdGroupKind::Multi{id::MultiQuestIdKind::Normal{{compositeId}}};
}
// Takes the same packed id as coop, so a test can ask about one battle as single play and as co-op
// and vary nothing else.
id::QuestIdGroupKind single(lang::Int compositeId) {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::BossBattle{{compositeId}}};
}

// The node id is the quest id without its last three digits, so 2'003 stands for chapter 2, node
// 3. With None as the group the schedule keeps its additional reward unset.
Schedule schedule(lang::Int node, lang::Option<lang::Int> group) {
  Schedule s;
  s.bossBattleStageNodeCompositeId = node;
  if (group.isSome()) {
    vavuzav::common::data::bossBattle::BossBattleAdditionalScoreRewardValues reward;
    reward.group_id.value = group.get();
    s.bossBattleAdditionalScoreReward = lang::Some(reward);
  }
  return s;
}

// A range of None places no limit on the quest; the map then decides by enemy level which groups
// the relation gives.
CollectItems::QuestRelation relation(lang::Option<id::QuestRangeReferenceIdKind> range,
                                     std::map<lang::Int, std::vector<lang::Int>> byLevel) {
  return {0, std::move(range), std::make_shared<LevelRelation>(std::move(byLevel))};
}

// Copies and sorts the set's values, so the expectations do not depend on its iteration order.
std::vector<lang::Int> sorted(const vavuzav::common::ds::IntSet& set) {
  const auto snapshot = set.iterator();
  std::vector<lang::Int> out(snapshot.begin(), snapshot.end());
  std::sort(out.begin(), out.end());
  return out;
}

using Keys = std::vector<std::pair<lang::Int, lang::Int>>;
// Reduces keys to (group, index) pairs for comparison. Order and repeats are kept on purpose, as
// both are part of what the tests check.
Keys pairs(const std::vector<rw::AdditionalRewardKey>& keys) {
  Keys out;
  for (const auto& k : keys) out.emplace_back(k.group_id.value, k.index_.value);
  return out;
}

// Additional groups: 400 {1 Mana(1)}; 500 {1 Item(7, 1), 2 Stone(10)};
// 600 {1 Element(7, 1), 2 Equipment(60, 1)}. Boss-battle node 2-3 has two
// quests recommending red (enemy element green, 3); node 2-4 one
// recommending blue (enemy red, 0) and one yellow (enemy blue, 1).
struct AdditionalRewards : ::testing::Test {
  AdditionalRewards() {
    vztest::putRewardTables(*assets);
    // Builds one table row under its two string keys, group and index. The weight is the same for
    // all rows, so it cannot explain any order seen in the results.
    const auto additional = [](int group, int index, Kind kind) {
      rw::AdditionalRewardValues v;
      v.weight = 1;
      v.kind = std::move(kind);
      return std::pair<std::vector<std::string>, rw::AdditionalRewardValues>{
          {std::to_string(group), std::to_string(index)}, v};
    };
    assets->put<rw::AdditionalRewardTable>(vztest::csvSource<rw::AdditionalRewardValues>(
        {"#group", "#index", "kind", "weight"},
        {additional(400, 1, Kind::Mana{{}, 1}), additional(500, 1, Kind::Item{7, 1}),
         additional(500, 2, Kind::Stone{{}, 10}), additional(600, 1, Kind::Element{7, 1}),
         additional(600, 2, Kind::Equipment{60, 1})}));
    // The multiplied id has to follow the packing used by coop and single: quest(2, 3, 1, 0) gives
    // (2 * 1000 + 3) * 1000 + 1 = 2'003'001.
    const auto quest = [](int chapter, int node, int number, int recommended) {
      bb::BossBattleQuestValues v;
      v.multiplied_id = (chapter * 1000 + node) * 1000 + number;
      v.battle_recommended_element.value = recommended;
      v.name = "Boss quest";
      v.battle_field_data_id.value = "fd_boss";
      return std::pair<std::vector<std::string>, bb::BossBattleQuestValues>{
          {std::to_string(chapter), std::to_string(node), std::to_string(number)}, v};
    };
    // The three key columns come first and in the order of the key strings quest returns; the
    // value fields follow under their own names.
    std::vector<std::string> names{"#chapter", "#stage", "#quest"};
    for (const auto name : bb::BossBattleQuestValues::kFieldNames) names.emplace_back(name);
    assets->put<bb::BossBattleQuestTable>(vztest::csvSource<bb::BossBattleQuestValues>(
        names, {quest(2, 3, 1, 0), quest(2, 3, 2, 0), quest(2, 4, 1, 1), quest(2, 4, 2, 2)}));
  }

  // A repository shares the doubles held by the fixture, so a test sets events and schedules on
  // those and then builds one.
  ad::AdditionalRewardRepositoryImpl repository() const { return {collectItems, pickups, assets}; }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<ListedCollectItems> collectItems = std::make_shared<ListedCollectItems>();
  std::shared_ptr<ListedPickups> pickups = std::make_shared<ListedPickups>();
  const AppTime now = AppTime::make(5'000);
};

TEST_F(AdditionalRewards, CollectItemKeysThenPickupKeysWithRepeats) {
  // The chapter and stage are fixed and the quest number is left open, so the range covers a whole
  // node.
  const auto bossRange = [](lang::Int chapter, lang::Int stage) {
    return lang::Some(id::QuestRangeReferenceIdKind(id::QuestRangeReferenceIdKind::BossBattle{
        lang::Some(std::vector<lang::Int>{chapter}), lang::Some(std::vector<lang::Int>{stage}), lang::None}));
  };
  auto first = std::make_shared<ListedEvent>();
  // Every quest; a relation of another node; groups only at level 40.
  first->relations = {relation(lang::None, {{40, {500}}}), relation(bossRange(2, 4), {{40, {400}}})};
  // Names group 500 again, after the first event already gave it, and lists 500 before 400. The
  // result must keep both the repeat and this order.
  auto second = std::make_shared<ListedEvent>();
  second->relations = {relation(bossRange(2, 3), {{40, {500, 400}}})};
  collectItems->events = {first, second};
  // 3'003 has the same node number as 2'003 but another chapter, so matching on the node number
  // alone would fail. The last schedule features node 2-3 without a group and must add no key.
  pickups->schedules = {schedule(2'003, lang::Some(400)), schedule(2'004, lang::Some(600)),
                        schedule(3'003, lang::Some(600)), schedule(2'003, lang::None)};

  // For node 2-3 at level 40 the first event's open relation gives group 500, its node 2-4
  // relation is passed over, and the second event gives 500 and then 400. Expanded to rows, that
  // is 2 + 2 + 1 keys.
  const Keys collected{{500, 1}, {500, 2}, {500, 1}, {500, 2}, {400, 1}};
  const struct {
    const char* name;
    id::QuestIdGroupKind quest;
    lang::Int level;
    Keys collectItem;
    Keys pickup;
  } cases[] = {
      {"co-op quest of the featured node", coop(2'003'001), 40, collected, {{400, 1}}},
      // The same node's single-play battle is no pickup's.
      {"single-play battle of the node", single(2'003'001), 40, collected, {}},
      {"another node", coop(2'004'001), 40, {{500, 1}, {500, 2}, {400, 1}}, {{600, 1}, {600, 2}}},
      {"another chapter", coop(3'003'001), 40, {{500, 1}, {500, 2}}, {{600, 1}, {600, 2}}},
      {"a level naming no group", coop(2'003'001), 39, {}, {{400, 1}}},
  };
  for (const auto& c : cases) {
    const auto r = repository();
    EXPECT_EQ(pairs(r.getAdditionalRewardKeyByCollectItemEventByParam(c.quest, c.level, now)), c.collectItem) << c.name;
    EXPECT_EQ(pairs(r.getAdditionalRewardKeyByBossBattleMultiPickupByParam(c.quest, now)), c.pickup) << c.name;
    // The combined call is expected to be the plain concatenation. In the first case (400, 1) ends
    // the collect-item part and is also the pickup part, so it appears twice.
    Keys both = c.collectItem;
    both.insert(both.end(), c.pickup.begin(), c.pickup.end());
    EXPECT_EQ(pairs(r.getAdditionalRewardKeyByParam(c.quest, c.level, now)), both) << c.name;
  }
  EXPECT_EQ(collectItems->askedTime, now);

  // Locked systems list nothing.
  collectItems->events.clear();
  pickups->schedules.clear();
  EXPECT_TRUE(repository().getAdditionalRewardKeyByParam(coop(2'003'001), 40, now).empty());
}

TEST_F(AdditionalRewards, GroupMissingFromTheTable) {
  // No row exists for group 700. No collect-item event is listed in this test, so the error can
  // only come from the pickup side, and it is raised rather than answered with an empty list.
  pickups->schedules = {schedule(2'003, lang::Some(700))};
  const auto r = repository();
  const auto e = vztest::raised<ClientError>([&] { r.getAdditionalRewardKeyByParam(coop(2'003'001), 1, now); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

// An Element reward has no item of its own, so the search resolves it with the enemy elements of
// the node's quests. Map 7 does hold item 700, for element 0, but node 2-3 fights no such enemy
// and the search misses. On node 2-4 item 701 belongs to the second quest's element, so stopping
// at the first quest would miss it.
TEST_F(AdditionalRewards, ItemSearchOverRunningPickups) {
  // Node 2-3's quests fight green enemies (3): element map 7 gives item 703.
  const struct {
    const char* name;
    std::vector<Schedule> schedules;
    Search search;
    bool found;
  } cases[] = {
      {"an item reward", {schedule(2'003, lang::Some(500))}, Search::Item{{7}}, true},
      {"an element reward by the node's enemies", {schedule(2'003, lang::Some(600))}, Search::Item{{703}}, true},
      {"an element of no quest of the node", {schedule(2'003, lang::Some(600))}, Search::Item{{700}}, false},
      // Node 2-4 fights red (0) and blue (1).
      {"either element of a mixed node", {schedule(2'004, lang::Some(600))}, Search::Item{{701}}, true},
      {"equipment", {schedule(2'003, lang::Some(600))}, Search::Equipment{{60}}, true},
      {"equipment never matches an element reward",
       {schedule(2'003, lang::Some(600))},
       Search::Equipment{{703}},
       false},
      {"an equipment search of an item's id", {schedule(2'003, lang::Some(500))}, Search::Equipment{{7}}, false},
      {"a schedule without a group is skipped",
       {schedule(9'009, lang::None), schedule(2'003, lang::Some(500))},
       Search::Item{{7}},
       true},
      {"stones and mana never match", {schedule(2'003, lang::Some(400))}, Search::Item{{1}}, false},
      {"no running pickup", {}, Search::Item{{7}}, false},
  };
  for (const auto& c : cases) {
    // Each case replaces the whole list, so no schedule of an earlier case can produce the match.
    pickups->schedules = c.schedules;
    EXPECT_EQ(repository().existsBossBattleMultiPickupEventScheduleBySearchItemKind(c.search, now), c.found) << c.name;
  }
}

// A schedule without a group answers None even though its node has quests. With a group, the
// answer joins the group's rewards with the enemy elements of the node.
TEST_F(AdditionalRewards, RewardsAndElementsOfASchedule) {
  EXPECT_TRUE(
      ad::PickupRewardTools::getRewardAndElementsFromMultiBossPickupSchedule(schedule(2'003, lang::None), *assets)
          .isNone());

  const auto one =
      ad::PickupRewardTools::getRewardAndElementsFromMultiBossPickupSchedule(schedule(2'003, lang::Some(600)), *assets);
  ASSERT_TRUE(one.isSome());
  // The size is asserted first because the next two checks index into the list.
  ASSERT_EQ(one.get().rewardValues.size(), 2U);
  // The reward stays an Element of map 7 here; it is not resolved to item 703, and the elements
  // are given beside it.
  EXPECT_EQ(one.get().rewardValues[0].kind, (Kind::Element{7, 1}));
  EXPECT_EQ(one.get().rewardValues[1].kind, (Kind::Equipment{60, 1}));
  // Two quests of one element: held once.
  EXPECT_EQ(sorted(one.get().elements), (std::vector<lang::Int>{3}));

  // The quests of node 2-4 recommend different elements, so both enemy elements, 0 and 1, are
  // collected.
  const auto mixed =
      ad::PickupRewardTools::getRewardAndElementsFromMultiBossPickupSchedule(schedule(2'004, lang::Some(400)), *assets);
  ASSERT_TRUE(mixed.isSome());
  EXPECT_EQ(sorted(mixed.get().elements), (std::vector<lang::Int>{0, 1}));

  // Group 400 exists but node 2-5 has no quest rows, so it is the quest lookup that raises.
  const auto missing = vztest::raised<ClientError>([&] {
    ad::PickupRewardTools::getRewardAndElementsFromMultiBossPickupSchedule(schedule(2'005, lang::Some(400)), *assets);
  });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
