// The per-kind questions of a quest reward (a character's number is 1,
// equipment is no item, an element reward's item comes from the element map
// under 1), the clear reward read from its row when made, the amount rewards
// and the category names; only equipment books a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/quest/reward/ManaRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/PooledExperienceRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardCategoryKindTools.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"
#include "vavuzav/common/data/quest/support/RewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::quest::reward::ManaRewardLogic;
using vavuzav::common::data::quest::reward::PooledExperienceRewardLogic;
using vavuzav::common::data::quest::reward::QuestClearRewardLogic;
using vavuzav::common::data::quest::reward::QuestRewardCategoryKind;
using vavuzav::common::data::quest::reward::QuestRewardCategoryKindTools;
using vavuzav::common::data::quest::reward::QuestRewardKind;
using vavuzav::common::data::quest::reward::QuestRewardKindTools;
using vavuzav::error::ClientError;

// Table-driven: a row pairs one reward kind with the answers expected from the three getters. The
// character and the number come from the kind alone; the assets are needed for an Element reward,
// whose item has to be looked up in the tables putRewardTables fills.
TEST(QuestRewardKindTools, PerKind) {
  vztest::AbilityAssets assets;
  vztest::putRewardTables(assets);
  const struct {
    QuestRewardKind kind;
    lang::Option<lang::Int> character;
    lang::Int number;
    lang::Option<lang::Int> item;
  } cases[] = {
      {QuestRewardKind::Item{501, 3}, lang::None, 3, lang::Some(501)},
      {QuestRewardKind::Equipment{60, 2}, lang::None, 2, lang::None},
      {QuestRewardKind::Character{42}, lang::Some(42), 1, lang::None},
      {QuestRewardKind::Stone{{}, 300}, lang::None, 300, lang::None},
      {QuestRewardKind::Mana{{}, 40}, lang::None, 40, lang::None},
      {QuestRewardKind::PooledExp{{}, 50}, lang::None, 50, lang::None},
      // Element 3 of map 7, under the first key 1.
      {QuestRewardKind::Element{7, 2}, lang::None, 2, lang::Some(703)},
  };
  for (const auto& c : cases) {
    // The loop runs the same three checks for different kinds, so the kind's index is printed to
    // tell which row failed.
    EXPECT_EQ(QuestRewardKindTools::getCharacterId(c.kind), c.character) << c.kind.index();
    EXPECT_EQ(QuestRewardKindTools::getNumber(c.kind), c.number) << c.kind.index();
    // Element 3 is passed for each row. The Item row still answers its own id 501, while
    // Element{7, 2} answers 703 because the element picks the item within map 7.
    EXPECT_EQ(QuestRewardKindTools::getItemId(c.kind, 3, assets), c.item) << c.kind.index();
  }
  // 0 is the lowest element with a row. It answers 700 where 3 answered 703, and the reward's
  // number, 1 here and 2 above, plays no part in the lookup.
  EXPECT_EQ(QuestRewardKindTools::getItemId(QuestRewardKind::Element{7, 1}, 0, assets), lang::Some(700));
  // No row for an element outside 0 to 5, nor for an unknown map.
  for (const auto& [map, element] : {std::pair{7, 6}, std::pair{8, 0}}) {
    // The two pairs fail for separate reasons: {7, 6} is a known map with an element one past the
    // last, {8, 0} a valid element with an unknown map.
    const auto e = vztest::raised<ClientError>(
        [&] { QuestRewardKindTools::getItemId(QuestRewardKind::Element{map, 1}, element, assets); });
    // Ends the test when nothing was raised, because the next check dereferences e.
    ASSERT_TRUE(e) << map << " " << element;
    EXPECT_EQ(e->code(), 8601);
  }
}

TEST(QuestRewardKindTools, FilesByKind) {
  const std::vector<std::string> equipment{"ui scene/common_ui/equipment_awakening_level"};
  const struct {
    QuestRewardKind kind;
    std::vector<std::string> lines;
  } cases[] = {
      {QuestRewardKind::Item{501, 3}, {}},  {QuestRewardKind::Equipment{60, 2}, equipment},
      {QuestRewardKind::Character{42}, {}}, {QuestRewardKind::Stone{{}, 300}, {}},
      {QuestRewardKind::Mana{{}, 40}, {}},  {QuestRewardKind::PooledExp{{}, 50}, {}},
      {QuestRewardKind::Element{7, 2}, {}},
  };
  for (const auto& c : cases) {
    // A new builder for each kind, so lines booked for one kind cannot show up in the comparison
    // of the next.
    vztest::RecordingBuilder b;
    QuestRewardKindTools::resolvePathCollection(c.kind, b);
    EXPECT_EQ(b.lines, c.lines) << c.kind.index();
  }
  vztest::RecordingBuilder all;
  // This call takes no kind. Comparing with the one-line list also checks that the equipment path
  // is booked once, not once per kind.
  QuestRewardKindTools::resolvePathCollectionAll(all);
  EXPECT_EQ(all.lines, equipment);
}

TEST(QuestRewardLogics, ClearAndAmountRewards) {
  vztest::AbilityAssets assets;
  vztest::putRewardTables(assets);
  // Row 11 holds two of element map 7. The kind keeps the map id and is not turned into an item;
  // the quest element 4 is handed back as it was passed.
  const QuestClearRewardLogic ss(11, 4, QuestRewardCategoryKind::FirstTimeSSRankReward, assets);
  EXPECT_EQ(ss.get_kind(), (QuestRewardKind::Element{7, 2}));
  EXPECT_EQ(ss.get_questElement(), 4);
  EXPECT_EQ(ss.get_category(), QuestRewardCategoryKind::FirstTimeSSRankReward);
  EXPECT_FALSE(ss.isAdditionalReward);
  // The lambda only constructs the reward and calls no getter, so the error for the absent row 13
  // must come from the constructor.
  const auto missing = vztest::raised<ClientError>(
      [&] { QuestClearRewardLogic(13, 0, QuestRewardCategoryKind::FirstTimeClearReward, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);

  // The amount rewards take no assets and no element: the amount becomes the kind's number, and
  // the quest element is answered as 0.
  const ManaRewardLogic mana(40);
  EXPECT_EQ(mana.get_kind(), (QuestRewardKind::Mana{{}, 40}));
  EXPECT_EQ(mana.get_questElement(), 0);
  const PooledExperienceRewardLogic pooled(70);
  EXPECT_EQ(pooled.get_kind(), (QuestRewardKind::PooledExp{{}, 70}));
  EXPECT_EQ(pooled.get_questElement(), 0);
}

TEST(QuestRewardCategoryKindTools, NamesByUiString) {
  vztest::AbilityAssets assets;
  const struct {
    QuestRewardCategoryKind category;
    std::string key;
  } cases[] = {
      {QuestRewardCategoryKind::ScoreReward, "reward_category_kind_clear_reward"},
      {QuestRewardCategoryKind::FirstTimeClearReward, "reward_category_kind_first_clear_reward"},
      {QuestRewardCategoryKind::FirstTimeSSRankReward, "reward_category_kind_first_ss_clear_reward"},
  };
  // The fixture answers a UI string with its key.
  for (const auto& c : cases) EXPECT_EQ(QuestRewardCategoryKindTools::getName(c.category, assets), c.key);
}

}  // namespace
