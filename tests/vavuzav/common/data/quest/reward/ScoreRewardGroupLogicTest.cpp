// A score reward group: its two sorted lists, the additional rewards of a
// context sorted with repeats kept, all rewards with matching ones left out
// (an element reward and the item its map gives match), the dropped
// rewards with their numbers, a Rare row read as a common reward, and NaN
// probabilities sorted once, last.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/reward/DroppedScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardGroupLogic.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardGroupLogic.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace id = vavuzav::common::data::quest::id;
using vavuzav::common::data::quest::reward::AdditionalRewardContext;
using vavuzav::common::data::quest::reward::CommonScoreRewardLogic;
using vavuzav::common::data::quest::reward::DroppedScoreRewardLogic;
using vavuzav::common::data::quest::reward::QuestRewardCategoryKind;
using vavuzav::common::data::quest::reward::RareScoreRewardGroupLogic;
using vavuzav::common::data::quest::reward::RareScoreRewardKey;
using vavuzav::common::data::quest::reward::ScoreRewardGroupLogic;
using vavuzav::common::data::quest::reward::ScoreRewardKey;
using Kind = vavuzav::common::data::quest::reward::QuestRewardKind;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ScoreRewardGroupId;

const id::QuestIdGroupKind kQuest{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};
constexpr int kEnemyElement = 3;  // element map 7 gives item 703

struct Group : ::testing::Test {
  Group() { vztest::putScoreRewardTables(assets); }

  ScoreRewardGroupLogic group(lang::Option<ScoreRewardGroupId> id) const {
    return {id, kEnemyElement, 40, kQuest, assets};
  }
  lang::Option<AdditionalRewardContext> context() const {
    AdditionalRewardContext c;
    c.additionalRewardRepository = &repository;
    c.timeToDecideReward = vavuzav::common::time::AppTime::make(5000);
    return lang::Some(c);
  }
  static std::vector<Kind> kinds(const ScoreRewardGroupLogic::Rewards& rewards) {
    std::vector<Kind> out;
    for (const auto& r : rewards) out.push_back(r->get_kind());
    return out;
  }

  vztest::AbilityAssets assets;
  vztest::ListedAdditionalRewards repository;
};

TEST_F(Group, SortsCommonRewardsAndRareGroups) {
  const auto g = group(lang::Some(ScoreRewardGroupId{1}));
  // Heaviest first, equal weights by index.
  std::vector<int> indexes;
  for (const auto& c : g.commonScoreRewards) indexes.push_back(c.key.index_.value);
  EXPECT_EQ(indexes, (std::vector<int>{2, 3, 4, 1}));
  // Most probable first, equal probabilities by group id; within a group
  // by probability, then index.
  std::vector<int> groups;
  for (const auto& r : g.rareScoreRewardGroups) groups.push_back(r.groupId);
  EXPECT_EQ(groups, (std::vector<int>{101, 102, 100}));
  std::vector<int> rare102;
  for (const auto& r : g.rareScoreRewardGroups[1].rewards) rare102.push_back(r.key.index_.value);
  EXPECT_EQ(rare102, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(g.commonScoreRewards[0].get_questElement(), kEnemyElement);
  EXPECT_EQ(g.commonScoreRewards[0].get_category(), QuestRewardCategoryKind::ScoreReward);
}

// A NaN probability read from a row sorts once, last, so the sort keeps a
// strict weak order; between NaNs the group id decides.
TEST_F(Group, NanDropProbabilitiesSortLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<RareScoreRewardGroupLogic> groups;
  for (const auto& [id, probability] :
       {std::pair{103, nan}, std::pair{100, 0.3}, std::pair{101, nan}, std::pair{102, 0.5}}) {
    groups.emplace_back(id, kEnemyElement, probability, assets);
  }
  for (const auto& a : groups) {
    EXPECT_EQ(ScoreRewardGroupLogic::sortRareRewardGroups(a, a), 0) << a.groupId;
    for (const auto& b : groups) {
      EXPECT_EQ(ScoreRewardGroupLogic::sortRareRewardGroups(a, b), -ScoreRewardGroupLogic::sortRareRewardGroups(b, a))
          << a.groupId << " " << b.groupId;
    }
  }
  std::sort(groups.begin(), groups.end(),
            [](const auto& a, const auto& b) { return ScoreRewardGroupLogic::sortRareRewardGroups(a, b) < 0; });
  std::vector<int> ids;
  for (const auto& g : groups) ids.push_back(g.groupId);
  EXPECT_EQ(ids, (std::vector<int>{102, 100, 101, 103}));
}

TEST_F(Group, AllRewardsLeaveOutMatchingOnes) {
  // Item 7 of weight 30 hides that of weight 10 and the rare one; only the
  // first Stone and the first Mana; the element reward of map 7 gives item
  // 703, no match for item 7.
  EXPECT_EQ(kinds(group(lang::Some(ScoreRewardGroupId{1})).getAllScoreRewards(lang::None)),
            (std::vector<Kind>{Kind::Item{7, 5}, Kind::Stone{{}, 100}, Kind::Element{7, 1}, Kind::Character{42},
                               Kind::Mana{{}, 20}, Kind::PooledExp{{}, 5}, Kind::Equipment{60, 1}}));
  // A common element reward hides the rare item its map gives.
  EXPECT_EQ(kinds(group(lang::Some(ScoreRewardGroupId{2})).getAllScoreRewards(lang::None)),
            (std::vector<Kind>{Kind::Element{7, 1}}));
}

TEST_F(Group, AdditionalRewardsAreSortedAndListedAfterTheOthers) {
  repository.keys = {vztest::additionalKey(500, 1), vztest::additionalKey(400, 1), vztest::additionalKey(500, 2),
                     vztest::additionalKey(500, 1)};
  const auto g = group(lang::Some(ScoreRewardGroupId{3}));
  const auto additional = g.getAdditionalScoreRewards(context());
  // Heaviest first, then group, then index; the repeated key stays.
  std::vector<std::pair<int, int>> keys;
  for (const auto& a : additional) keys.emplace_back(a.key.group_id.value, a.key.index_.value);
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{500, 2}, {400, 1}, {500, 1}, {500, 1}}));
  EXPECT_TRUE(additional[0].isAdditionalReward);
  EXPECT_EQ(repository.askedQuest, kQuest);
  EXPECT_EQ(repository.askedLevel, 40);
  EXPECT_EQ(repository.askedTime.ms(), 5000);
  // Item 7 is listed again after the group's own item 7, once.
  EXPECT_EQ(kinds(g.getAllScoreRewards(context())),
            (std::vector<Kind>{Kind::Item{9, 1}, Kind::Item{7, 1}, Kind::Equipment{60, 1}, Kind::Stone{{}, 10},
                               Kind::Mana{{}, 1}, Kind::Item{7, 1}}));
  // Without a group only the additional rewards, without a context none.
  EXPECT_EQ(kinds(group(lang::None).getAllScoreRewards(context())),
            (std::vector<Kind>{Kind::Stone{{}, 10}, Kind::Mana{{}, 1}, Kind::Item{7, 1}}));
  EXPECT_TRUE(group(lang::None).getAllScoreRewards(lang::None).empty());
  EXPECT_TRUE(g.getAdditionalScoreRewards(lang::None).empty());
}

TEST_F(Group, DroppedRewardsCarryTheDroppedNumber) {
  const auto key = [](int group, int index) {
    ScoreRewardKey k;
    k.group_id.value = group;
    k.index_.value = index;
    return k;
  };
  const auto rareKey = [](int group, int index) {
    RareScoreRewardKey k;
    k.group_id.value = group;
    k.index_.value = index;
    return k;
  };
  const auto common = DroppedScoreRewardLogic::createByCommonScoreRewardKey(key(1, 3), kEnemyElement, 7, assets);
  EXPECT_EQ(common.get_kind(), (Kind::Stone{{}, 7}));
  EXPECT_FALSE(common.usesRareEffect);
  EXPECT_EQ(common.get_questElement(), kEnemyElement);
  const auto character = DroppedScoreRewardLogic::createByRareScoreRewardKey(rareKey(101, 1), 0, 4, assets);
  EXPECT_EQ(character.get_kind(), (Kind::Character{42}));
  EXPECT_FALSE(character.usesRareEffect);
  const auto equipment = DroppedScoreRewardLogic::createByRareScoreRewardKey(rareKey(100, 2), 0, 2, assets);
  EXPECT_EQ(equipment.get_kind(), (Kind::Equipment{60, 2}));
  EXPECT_TRUE(equipment.usesRareEffect);
  const auto extra = DroppedScoreRewardLogic::createByAdditionalRewardKey(vztest::additionalKey(500, 1), 0, 3, assets);
  EXPECT_EQ(extra.get_kind(), (Kind::Item{7, 3}));
  EXPECT_FALSE(extra.usesRareEffect);

  // A dropped common reward naming a Rare row fails when its kind is read.
  const auto rareRow = DroppedScoreRewardLogic::createByCommonScoreRewardKey(key(1, 5), 0, 1, assets);
  const auto e = vztest::raised<ClientError>([&] { rareRow.get_kind(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2377);
  EXPECT_EQ(e->messageText(), "key:{ group_id : 1, index : 5 }的分数奖励是稀有奖励，但试图将普通奖励作为获取信息。");
  EXPECT_TRUE(vztest::raised<ClientError>([&] { CommonScoreRewardLogic(key(1, 5), 0, assets).get_weight(); }));
  // A missing row fails when the reward is made.
  const auto missing = vztest::raised<ClientError>([&] { CommonScoreRewardLogic(key(1, 9), 0, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
