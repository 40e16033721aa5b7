/*
 * Builds a quest table and a clear reward table in code and encodes both as master files. Each
 * quest record holds the id of a reward row, so the two tables have to be changed together. The
 * list of tables and the list of files name the same two tables and must stay in step.
 */
#include "vavuzav/context/standin/OfflineMasterQuests.hpp"

#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/reward/RewardTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/standin/OfflineMasterEncode.hpp"

namespace vavuzav::context::standin {

namespace {

namespace single = common::data::quest::normal::single;
namespace reward = common::data::quest::reward;

// These ids are written twice, as a quest's first-clear reward and as the key of a reward row;
// sharing the constants keeps the link whole.
constexpr lang::Int kFirstReward = 1;
constexpr lang::Int kSecondReward = 2;

// A story quest open from the start of time, with its first-clear reward.
single::MainQuestValues storyQuest(const std::string& name, const std::string& scenario, lang::Int rewardId) {
  common::data::quest::story::StoryQuestValues story;
  story.story_outline = name;
  story.story_scenario_path.value.value.path = scenario;
  single::MainQuestValues v;
  v.kind = common::data::quest::common::NormalQuestKind::Story{std::move(story)};
  v.start_time = common::time::AppTime::make(0);
  v.name = name;
  v.thumbnail_image = "quest_thumbnail_001";
  v.first_time_clear_reward_id = lang::Some(rewardId);
  return v;
}

}  // namespace

std::vector<asset::logic::MasterGroupAssetPath> OfflineMasterQuests::tables() {
  return {asset::logic::MasterGroupAssetPath::of<single::MainQuestTable>(),
          asset::logic::MasterGroupAssetPath::of<reward::ClearRewardTable>()};
}

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> OfflineMasterQuests::files() {
  using reward::QuestRewardKind;
  // Each row needs as many key integers as there are key columns, or its fields shift against the
  // header. Quest 1, 1, 2 names reward 2, whose row gives 2 of item 2002. The quest keys must also
  // agree with kFirstQuest and kSecondQuest.
  return {
      {std::string(single::MainQuestTable::kMasterPath),
       encodeOfflineKeyedTable<single::MainQuestValues>(
           {"#chapter", "#stage", "#quest"},
           {{{1, 1, 1}, storyQuest("The road out of the village", "scenario/main/001_001_001", kFirstReward)},
            {{1, 1, 2}, storyQuest("The field at dusk", "scenario/main/001_001_002", kSecondReward)}})},
      {std::string(reward::ClearRewardTable::kMasterPath),
       encodeOfflineKeyedTable<reward::ClearRewardValues>(
           {"#id"},
           {{{kFirstReward}, reward::ClearRewardValues{QuestRewardKind::Item{kFirstQuestItem, kFirstQuestItemCount}}},
            {{kSecondReward},
             reward::ClearRewardValues{QuestRewardKind::Item{kSecondQuestItem, kSecondQuestItemCount}}}})},
  };
}

}  // namespace vavuzav::context::standin
