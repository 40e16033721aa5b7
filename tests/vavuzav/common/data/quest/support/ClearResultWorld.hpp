#pragma once
// A cleared battle quest and its player, for the finish and clear results:
// the owned characters' tables (OwnedFixture: rarity 5 reaches level 2 at
// 100 and level 3 at 250 experience, its level cap 50 at 50,000), the
// score bonus, score reward and reward tables (ScoreRewardFixture,
// ScoreBonusFixture), ranks 1 (0 points, stamina 10), 2 (100, 20) and
// 3 (300, 30), and a normal battle quest whose row ranks SS from 1,000 and
// names clear reward 11 (Element(7, 2)) for the first SS; the quest's own
// first-clear reward is clear reward 10 (Item(501, 3)). The battle
// recommends green, so its enemies are yellow (2).
#include <memory>
#include <string>
#include <utility>

#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"

namespace vztest {

class ClearedQuest final : public QuestLogicStub {
 public:
  using Kind = vavuzav::common::data::quest::common::BattleQuestKind;

  explicit ClearedQuest(std::shared_ptr<AbilityAssets> assets) : assets_(std::move(assets)) {}
  lang::Option<vavuzav::common::data::save::QuestProgress> getProgress(const PlayerPeek&) const override {
    return lang::None;
  }
  vavuzav::common::data::quest::id::QuestIdGroupKind get_idGroup() const override {
    return vavuzav::common::data::quest::id::QuestIdGroupKind::Single{
        vavuzav::common::data::quest::id::SingleQuestIdKind::Practice{{12}}};
  }
  lang::Option<Ptr<vavuzav::common::data::quest::reward::QuestClearRewardLogic>> get_firstTimeClearReward()
      const override {
    return lang::Some(std::make_shared<vavuzav::common::data::quest::reward::QuestClearRewardLogic>(
        10, 2, vavuzav::common::data::quest::reward::QuestRewardCategoryKind::FirstTimeClearReward, *assets_));
  }
  Ptr<vavuzav::common::data::quest::battle::BattleQuestLogic> getBattleDetail() const override {
    return std::make_shared<vavuzav::common::data::quest::battle::BattleQuestLogicImpl>(*this, kind, assets_);
  }
  Kind kind;

 private:
  std::shared_ptr<AbilityAssets> assets_;
};

class OneQuestRepository final : public QuestRepositoryStub {
 public:
  explicit OneQuestRepository(std::shared_ptr<ClearedQuest> quest) : quest_(std::move(quest)) {}
  std::shared_ptr<QuestLogic> getQuest(const QuestIdGroupKind&) override { return quest_; }

 private:
  std::shared_ptr<ClearedQuest> quest_;
};

struct ClearResultWorld : OwnedWorld {
  ClearResultWorld() {
    putScoreRewardTables(*assets);
    putScoreBonusTable(*assets);
    putRanks(*assets, {{1, 0, 10, 0.1}, {2, 100, 20, 0.2}, {3, 300, 30, 0.3}});
    vavuzav::common::data::quest::battle::FieldDataValues field;
    field.field = "field_main";
    field.terrain = "tmx_main";
    field.zone = "zone_main";
    vztest::putTable<vavuzav::common::data::quest::battle::FieldDataTable>(
        *assets, csvSource<vavuzav::common::data::quest::battle::FieldDataValues>({"#id", "field", "terrain", "zone"},
                                                                                  {{{"fd_main"}, field}}));
    row.battle_field_data_id.value = "fd_main";
    row.battle_recommended_element = vavuzav::common::data::general::ElementKind::Green;
    row.battle_rank_ss_score = 1'000;
    row.battle_rank_s_score = 800;
    row.battle_rank_a_score = 500;
    row.battle_rank_b_score = 200;
    row.battle_rank_ss_reward_id = lang::Some(11);
    quest->kind = ClearedQuest::Kind::Normal{row};
  }

  vavuzav::common::data::quest::battle::BattleQuestValues row;
  std::shared_ptr<ClearedQuest> quest = std::make_shared<ClearedQuest>(assets);
  OneQuestRepository repository{quest};
};

}  // namespace vztest
