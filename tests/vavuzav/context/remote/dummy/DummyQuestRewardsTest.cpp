// A quest finished against the fake server lands its rewards in the fake
// player as the quest's rows decide them: the common score rewards its
// clear rank drops (in the group's order, by their numbers), the
// first-clear reward only before the first clear, the first-SS reward only
// at a first SS; the answer names the rank, the drops and the old high
// score.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using lang::Int;
using vavuzav::context::remote::dummy::DummyPlayerCaps;
using vavuzav::context::remote::dummy::DummyPlayerLogic;
using vavuzav::context::remote::dummy::DummyQuestRewards;
using vavuzav::context::remote::dummy::DummyRewards;

// Fixed caps that leave room for everything the cases hand out: at most 5 of one item against 999,
// and 100 stones against 10,000. An expected count is therefore the reward itself and not a
// clipped amount.
class Caps final : public DummyPlayerCaps {
 public:
  Int maxVirtualMoney() const override { return 10'000; }
  Int maxMana() const override { return 10'000; }
  Int maxStarCrumb() const override { return 50; }
  Int maxRecuritMedal() const override { return 50; }
  Int maxBoostPoint() const override { return 50; }
  Int maxBossBoostPoint() const override { return 50; }
  Int maxBondToken() const override { return 50; }
  Int maxPoolExp() const override { return 1'000; }
  Int itemMaxCount(Int) const override { return 999; }
  Int equipmentMaxLevel(Int) const override { return 5; }
  // An id other than 7, 501 and 703, the items the test counts.
  Int craftPointItemId() const override { return 77; }
  Int pooledExpGainSeconds() const override { return 60; }
  Int pooledExpGainValue() const override { return 10; }
};

// The 5 has to match the "5" row of the practice table below and the key progress() writes. With
// another id the quest's row and its earlier record would not be found.
const q::id::QuestIdGroupKind kQuest{q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Practice{{5}}}};

// Practice quest 5: a battle ranked SS from 1,000 and A from 500, dropping
// two common rewards at SS and one at A from score group 1 (by weight:
// Item(7, 5), then Stone(100)), first clear Item(501, 3), first SS clear
// reward 11 (Element(7, 2): item 703 against the green enemies of a red
// recommendation).
struct FinishRewards : ::testing::Test {
  // Runs after the member initialisers, so player and rewards exist already while assets is still
  // empty. The tables have to be in place before the test body calls apply.
  FinishRewards() {
    vztest::putScoreRewardTables(*assets);
    vztest::putScoreBonusTable(*assets);
    q::battle::FieldDataValues field;
    field.field = "field_main";
    field.terrain = "tmx_main";
    field.zone = "zone_main";
    assets->put<q::battle::FieldDataTable>(
        vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd_main"}, field}}));
    // The SS and A cases sit on or above these limits: 1,000 and 1,200 reach SS, 500 reaches A
    // exactly. S and B have limits but no item count here, as no case lands on them.
    q::battle::BattleQuestValues row;
    row.battle_field_data_id.value = "fd_main";
    row.battle_rank_ss_score = 1'000;
    row.battle_rank_s_score = 800;
    row.battle_rank_a_score = 500;
    row.battle_rank_b_score = 200;
    row.battle_rank_ss_item_count = 2;
    row.battle_rank_a_item_count = 1;
    // Separate from the first-clear reward 10 set on the practice row: 11 depends on the rank
    // reached, 10 on whether the quest was cleared before.
    row.battle_rank_ss_reward_id = lang::Some(11);
    row.battle_score_reward_group_id = lang::Some(vavuzav::master::generated::ScoreRewardGroupId{1});
    q::practice::PracticeQuestValues practice;
    practice.kind = q::common::NormalQuestKind::Battle{row};
    practice.name = "Practice";
    practice.first_time_clear_reward_id = lang::Some(10);
    // The header is the key column followed by the value type's own field names, so the columns
    // follow that type when its fields change.
    std::vector<std::string> names{"#id"};
    for (const auto name : q::practice::PracticeQuestValues::kFieldNames) names.emplace_back(name);
    assets->put<q::practice::PracticeQuestTable>(
        vztest::csvSource<q::practice::PracticeQuestValues>(names, {{{"5"}, practice}}));
  }
  // Gives 0 for an item with no entry, which lets the table below write "not received" as a plain
  // 0.
  Int item(Int id) const {
    const auto it = player->save().items.find({id});
    return it == player->save().items.end() ? 0 : it->second;
  }
  // Replaces the whole record of quest 5 in the save. The old score goes in even when it is below
  // SS, because it is what tells an earlier SS from an earlier A.
  void progress(bool cleared, double highScore) {
    save->questProgress[q::common::QuestCategory::PracticeQuest][{5}] =
        vavuzav::common::data::save::QuestProgress{lang::Some(highScore), cleared, lang::None};
  }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<vavuzav::common::data::save::PlayerSaveData> save =
      std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
  // Declaration order matters: player takes save, and rewards takes both player and assets, so
  // those have to be initialised first. The test later resets and reads save directly and sees
  // what player changed.
  std::shared_ptr<DummyPlayerLogic> player = std::make_shared<DummyPlayerLogic>(save, std::make_shared<const Caps>());
  DummyRewards rewards{*player, [](Int) {}, *assets};
};

// Each row prepares the save, applies one finish, then checks both the answer and the save. The
// first-clear reward hangs on the earlier clear and the first-SS reward on the earlier score, so
// the row with an old 500 gets item 703 but not item 501.
TEST_F(FinishRewards, TheQuestsRewardsLandInThePlayer) {
  const struct {
    const char* name;
    double battleScore;
    lang::Option<double> highScore;  // None: never cleared
    Int rank;
    // One entry per drop: group id, index within the group, number. {1, 2, 5} is the five of item
    // 7 and {1, 3, 100} the hundred stones.
    std::vector<std::vector<Int>> drops;
    Int item7, stones, item501, item703;
  } cases[] = {
      {"a first clear at SS", 1'000, lang::None, 5, {{1, 2, 5}, {1, 3, 100}}, 5, 100, 3, 2},
      {"a first clear at A", 500, lang::None, 3, {{1, 2, 5}}, 5, 0, 3, 0},
      {"SS again after an A", 1'200, lang::Some(500.0), 5, {{1, 2, 5}, {1, 3, 100}}, 5, 100, 0, 2},
      {"SS again after an SS", 1'200, lang::Some(1'000.0), 5, {{1, 2, 5}, {1, 3, 100}}, 5, 100, 0, 0},
  };
  for (const auto& c : cases) {
    // The fixture is shared by the rows, so the save is emptied each time. Without this the second
    // row would find 10 of item 7 instead of 5.
    save->items.clear();
    save->userInfo.free_vmoney = {0};
    save->questProgress.clear();
    // A row with None leaves no record at all, rather than an uncleared one.
    if (c.highScore.isSome()) progress(true, c.highScore.get());
    q::battle::BattleQuestClearParameter clear;
    clear.myBattle.battleScore.value = c.battleScore;
    // With a multiplier of 1 the expected rank can be read from the battle score alone: 1,000
    // gives 5 (SS) and 500 gives 3 (A).
    clear.myBattle.timeMultiplier = 1;
    vavuzav::remote::quest::finish::BattleQuestFinishResponse response;
    // Fills the response and changes the player in the same call.
    DummyQuestRewards::apply(response, kQuest, clear, *player, rewards, assets);
    ASSERT_TRUE(response.clear_rank.isSome()) << c.name;
    EXPECT_EQ(response.clear_rank.get().value, c.rank) << c.name;
    // The score held before this finish, with 0 standing for no record. The third row expects 500
    // although the new score is 1,200.
    EXPECT_EQ(response.old_high_score, c.highScore.isSome() ? c.highScore.get() : 0) << c.name;
    std::vector<std::vector<Int>> drops;
    for (const auto& d : response.drop_score_reward_ids) drops.push_back({d.group_id.value, d.index_.value, d.number});
    EXPECT_EQ(drops, c.drops) << c.name;
    EXPECT_EQ(item(7), c.item7) << c.name;
    EXPECT_EQ(save->userInfo.free_vmoney.value, c.stones) << c.name;
    EXPECT_EQ(item(501), c.item501) << c.name;
    EXPECT_EQ(item(703), c.item703) << c.name;
    // The fake player keeps the clear and the better score.
    const auto& kept = save->questProgress.at(q::common::QuestCategory::PracticeQuest).at({5});
    // In the None rows the record did not exist before, so apply has to have created it; the
    // lookup above throws otherwise.
    EXPECT_TRUE(kept.is_cleared) << c.name;
    ASSERT_TRUE(kept.high_score.isSome()) << c.name;
    // A lower bound: the kept score may not fall below the old one, and a first clear has to leave
    // at least 1.
    EXPECT_GE(kept.high_score.get(), c.highScore.isSome() ? c.highScore.get() : 1.0) << c.name;
  }
}

}  // namespace
