// The fake server's rewards land in its player by kind: free or paid
// stones and mana as asked, one equipment whatever the number, an element
// reward as its map's item for the reward's element, characters through
// the server's own addition; drop keys always free; general rewards n
// times over, a title nothing; a box capsule by its reward row's kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaTables.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using lang::Int;
namespace rw = vavuzav::common::data::quest::reward;
using General = vavuzav::common::data::reward::GeneralRewardKind;
using vavuzav::context::remote::dummy::DummyPlayerCaps;
using vavuzav::context::remote::dummy::DummyPlayerLogic;
using vavuzav::context::remote::dummy::DummyRewards;

class RewardCaps final : public DummyPlayerCaps {
 public:
  Int maxVirtualMoney() const override { return 1'000; }
  Int maxMana() const override { return 1'000; }
  Int maxStarCrumb() const override { return 50; }
  Int maxRecuritMedal() const override { return 50; }
  Int maxBoostPoint() const override { return 50; }
  Int maxBossBoostPoint() const override { return 50; }
  Int maxBondToken() const override { return 50; }
  Int maxPoolExp() const override { return 1'000; }
  Int itemMaxCount(Int) const override { return 99; }
  Int equipmentMaxLevel(Int) const override { return 5; }
  Int craftPointItemId() const override { return 77; }
  Int pooledExpGainSeconds() const override { return 60; }
  Int pooledExpGainValue() const override { return 10; }
};

struct Rewards : ::testing::Test {
  Rewards() { vztest::putScoreRewardTables(assets); }

  Int item(Int id) const {
    const auto it = player->save().items.find({id});
    return it == player->save().items.end() ? 0 : it->second;
  }
  Int equipmentStack(Int id) const { return player->save().equipments.at({id})->stack.value; }

  vztest::AbilityAssets assets;
  std::shared_ptr<DummyPlayerLogic> player = std::make_shared<DummyPlayerLogic>(
      std::make_shared<vavuzav::common::data::save::PlayerSaveData>(), std::make_shared<const RewardCaps>());
  std::vector<Int> characters;
  DummyRewards rewards{*player, [this](Int id) { characters.push_back(id); }, assets};
};

TEST_F(Rewards, QuestRewardsByKind) {
  // Clear rewards 10: Item(501, 3); 11: Element(7, 2); 12: Stone(300).
  rewards.addReward(rw::QuestClearRewardLogic(10, 0, rw::QuestRewardCategoryKind::FirstTimeClearReward, assets), true);
  rewards.addReward(rw::QuestClearRewardLogic(11, 4, rw::QuestRewardCategoryKind::FirstTimeClearReward, assets), true);
  rewards.addReward(rw::QuestClearRewardLogic(12, 0, rw::QuestRewardCategoryKind::FirstTimeClearReward, assets), false);
  EXPECT_EQ(item(501), 3);
  EXPECT_EQ(item(704), 2);  // map 7 for element 4
  const auto& u = player->save().userInfo;
  EXPECT_EQ(u.vmoney.value, 300);
  EXPECT_EQ(u.free_vmoney.value, 0);

  // Score drops: common Stone(100) and Item(7, 5), rare Equipment(60, 1)
  // and Character(42), additional Stone(10), all free.
  rw::ScoreRewardKey stone;
  stone.group_id.value = 1;
  stone.index_.value = 3;
  rw::ScoreRewardKey seven = stone;
  seven.index_.value = 2;
  rewards.addCommonScoreRewards({stone, seven}, 0);
  rw::RareScoreRewardKey equipment;
  equipment.group_id.value = 100;
  equipment.index_.value = 2;
  rw::RareScoreRewardKey character;
  character.group_id.value = 101;
  character.index_.value = 1;
  rewards.addRareScoreRewards({equipment, equipment, character}, 0);
  rewards.addAdditionalRewards({vztest::additionalKey(500, 2)}, 0);
  EXPECT_EQ(u.free_vmoney.value, 110);
  EXPECT_EQ(u.vmoney.value, 300);
  EXPECT_EQ(item(7), 5);
  // One equipment per reward: a new one, then one more copy.
  EXPECT_EQ(equipmentStack(60), 1);
  EXPECT_EQ(characters, (std::vector<Int>{42}));
}

TEST_F(Rewards, GeneralRewardsNTimesOver) {
  rewards.addGeneralReward(General::Item{{501}}, 4);
  rewards.addGeneralReward(General::Equipment{{60}}, 3);
  rewards.addGeneralReward(General::Stone{}, 20);
  rewards.addGeneralReward(General::Mana{}, 30);
  rewards.addGeneralReward(General::PooledExp{}, 40);
  rewards.addGeneralReward(General::Character{{42}}, 2);
  rewards.addGeneralReward(General::Degree{{5}}, 1);
  const auto& u = player->save().userInfo;
  EXPECT_EQ(item(501), 4);
  EXPECT_EQ(equipmentStack(60), 2);  // a new one and two copies
  EXPECT_EQ(u.free_vmoney.value, 20);
  EXPECT_EQ(u.free_mana.value, 30);
  EXPECT_EQ(u.pooled_exp.value, 40);
  EXPECT_EQ(characters, (std::vector<Int>{42, 42}));
  EXPECT_EQ(u.degree_id.value, 0);
}

TEST_F(Rewards, BoxCapsulesGiveTheirRowsRewardNeverTheRewardIdAsAnItem) {
  namespace box = vavuzav::common::data::boxGacha;
  using vavuzav::common::time::AppTime;
  assets.put<box::BoxGachaTable>(vztest::csvSource<box::BoxGachaValues>(
      {"#id", "cost_kind", "cost_number", "start_time", "end_time", "background_animation", "change_bgm"}, {}));
  assets.put<box::BoxTable>(vztest::csvSource<box::BoxValues>(
      {"#gacha", "#box", "name", "short_name", "required_box_id", "thumbnail", "locked_thumbnail", "empty_thumbnail",
       "logo_image", "content_color", "gear_color", "advance_draw_number", "reset_kind", "reset_limit", "start_time",
       "end_time"},
      {}));
  assets.put<box::BoxRewardTable>(vztest::csvSource<box::BoxRewardValues>(
      {"#gacha", "#box", "#reward", "reward_kind", "number_per_capsule", "capsule_number", "list_order",
       "feature_kind"},
      {{{"12", "3", "45"}, {General::Item{{501}}, 2, 10, 1, {0}}},
       {{"12", "3", "46"}, {General::Stone{}, 100, 10, 2, {0}}},
       {{"12", "3", "48"}, {General::Stone{}, 1'073'741'824, 10, 3, {0}}},
       {{"12", "3", "49"}, {General::Item{{501}}, -5, 10, 4, {0}}}}));
  rewards.addBoxGachaReward(1001203045, 3);
  rewards.addBoxGachaReward(1001203046, 2);
  EXPECT_EQ(item(501), 6);
  EXPECT_EQ(item(45), 0);
  EXPECT_EQ(player->save().userInfo.free_vmoney.value, 200);
  // A product past 32 bits is held at the largest (and the cap then bounds
  // it), never wrapped below 0; a product below 0 gives nothing.
  rewards.addBoxGachaReward(1001203048, 2);
  EXPECT_EQ(player->save().userInfo.free_vmoney.value, 1'000);
  rewards.addBoxGachaReward(1001203049, 3);
  rewards.addBoxGachaReward(1001203045, -1'073'741'825);  // -2147483650, which would wrap to 2147483646
  EXPECT_EQ(item(501), 6);
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { rewards.addBoxGachaReward(1001203047, 1); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
