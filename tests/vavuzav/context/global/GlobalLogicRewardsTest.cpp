// The facade's additional rewards read the real collect-item events: a
// running event's groups for the quest and enemy level, none while the
// system is locked for the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/common/data/quest/reward/additional/AdditionalRewardRepositoryImpl.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::global {
namespace {

namespace ci = common::data::collectItem;
namespace rw = common::data::quest::reward;
using common::data::quest::id::QuestIdGroupKind;
using common::data::quest::id::SingleQuestIdKind;

// Collect-item event 7 over [2024-05-01 10:00, 2024-05-10 10:00] relates
// every quest to relation 41: group 10 (two rewards) from level 1, group 20
// (one) from level 30.
struct Rewards {
  // The tables form a chain that the lookup follows: event 7 leads to relation 41, the relation
  // and the enemy level lead to reward groups, and each group leads to its reward rows. A break in
  // any link would leave the cases without keys.
  Rewards() {
    ci::CollectItemEventValues event;
    event.name = "Event 7";
    event.kind = common::data::mission::MissionEventKind::Collect;
    event.start_time = vztest::serverAt("2024-05-01 10:00:00");
    event.end_time = vztest::serverAt("2024-05-10 10:00:00");
    vztest::putKeyedRows<ci::CollectItemEventTable>(*assets, std::vector<std::pair<lang::Int, ci::CollectItemEventValues>>{{7, event}});
    std::vector<std::string> names{"#event", "#sequence"};
    for (const auto name : ci::CollectItemEventQuestRelationValues::kFieldNames) names.emplace_back(name);
    // The None stands where a row could name particular quests; without one the row holds for all
    // of them, so the quest used in the test needs no row of its own.
    assets->put<ci::CollectItemEventQuestRelationTable>(
        vztest::csvSource<ci::CollectItemEventQuestRelationValues>(names, {{{"7", "1"}, {lang::None, 41}}}));
    std::vector<std::string> levels{"#relation", "#level"};
    for (const auto name : ci::CollectItemEventRewardRelationValues::kFieldNames) levels.emplace_back(name);
    // The level in the key is a lower bound and the rows add up: level 1 matches only the first
    // row and gives group 10, while level 30 matches both and gives groups 10 and 20.
    assets->put<ci::CollectItemEventRewardRelationTable>(vztest::csvSource<ci::CollectItemEventRewardRelationValues>(
        levels, {{{"41", "1"}, {10}}, {{"41", "30"}, {20}}}));
    // The rewards are alike in weight and kind and differ only in their key, because the test
    // compares keys. The key parts are turned into text, as table keys are strings.
    const auto reward = [](int group, int index) {
      rw::AdditionalRewardValues v{};
      v.weight = 1;
      v.kind = rw::QuestRewardKind::Mana{{}, 1};
      return std::pair<std::vector<std::string>, rw::AdditionalRewardValues>{
          {std::to_string(group), std::to_string(index)}, v};
    };
    assets->put<rw::AdditionalRewardTable>(vztest::csvSource<rw::AdditionalRewardValues>(
        {"#group", "#index", "kind", "weight"}, {reward(10, 1), reward(10, 2), reward(20, 1)}));
    // No pickup table here: the boss battles stay locked.
    global->setGameSystemUnlockRule([this](std::string_view name) {
      // The flag is read on each call, not when the rule is set, so a test can lock the events
      // after construction. Names other than these two are always unlocked. The rule captures
      // this, so a Rewards object must not be copied or moved.
      return name != "boss_battle" && (collectItemsOpen || name != "collect_item_event");
    });
  }
  // Must come before global, whose initialiser passes assets on.
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(std::make_shared<reproduce::LogicStatus>(), assets);
  bool collectItemsOpen = true;
};

TEST(GlobalLogicRewardsTest, AdditionalRewardsOfTheRunningCollectItemEvents) {
  using Keys = std::vector<std::pair<lang::Int, lang::Int>>;
  // The third case is one second before the event starts at 10:00:00. The last one has the time
  // and level of the second, so its empty result can only come from the lock.
  const struct {
    const char* name;
    bool open;
    const char* at;
    lang::Int level;
    Keys keys;
  } cases[] = {
      {"level 1", true, "2024-05-02 00:00:00", 1, {{10, 1}, {10, 2}}},
      {"level 30", true, "2024-05-02 00:00:00", 30, {{10, 1}, {10, 2}, {20, 1}}},
      {"before the event", true, "2024-05-01 09:59:59", 30, {}},
      {"locked for the player", false, "2024-05-02 00:00:00", 30, {}},
  };
  const QuestIdGroupKind quest = QuestIdGroupKind::Single{SingleQuestIdKind::Normal{{1'001'001}}};
  for (const auto& c : cases) {
    Rewards r;
    r.collectItemsOpen = c.open;
    Keys keys;
    // The time is an argument of the lookup, so the status needs no current time here.
    for (const auto& k : r.global->getAdditionalRewardRepository()->getAdditionalRewardKeyByParam(
             quest, c.level, vztest::serverAt(c.at))) {
      keys.emplace_back(k.group_id.value, k.index_.value);
    }
    // Comparing vectors checks the order too: by group, then by index within the group.
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

}  // namespace
}  // namespace vavuzav::context::global
