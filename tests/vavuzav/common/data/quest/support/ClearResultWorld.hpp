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
//
// The world by declaration (its bodies are in ClearResultWorld.cpp): its
// tables, its player and the quest's battle definition instantiate the
// player model, the table writers and the battle quest's logic, which each
// test including this would compile again.
#include <memory>

#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/common/BattleQuestKind.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"

namespace vztest {

class ClearedQuest final : public QuestLogicStub {
 public:
  using Kind = vavuzav::common::data::quest::common::BattleQuestKind;

  explicit ClearedQuest(std::shared_ptr<AbilityAssets> assets);
  ~ClearedQuest() override;
  lang::Option<vavuzav::common::data::save::QuestProgress> getProgress(const PlayerPeek&) const override;
  vavuzav::common::data::quest::id::QuestIdGroupKind get_idGroup() const override;
  lang::Option<Ptr<vavuzav::common::data::quest::reward::QuestClearRewardLogic>> get_firstTimeClearReward()
      const override;
  Ptr<vavuzav::common::data::quest::battle::BattleQuestLogic> getBattleDetail() const override;
  Kind kind;

 private:
  std::shared_ptr<AbilityAssets> assets_;
};

class OneQuestRepository final : public QuestRepositoryStub {
 public:
  explicit OneQuestRepository(std::shared_ptr<ClearedQuest> quest);
  ~OneQuestRepository() override;
  std::shared_ptr<QuestLogic> getQuest(const QuestIdGroupKind&) override;

 private:
  std::shared_ptr<ClearedQuest> quest_;
};

struct ClearResultWorld : OwnedWorld {
  ClearResultWorld();
  ~ClearResultWorld();

  vavuzav::common::data::quest::battle::BattleQuestValues row;
  std::shared_ptr<ClearedQuest> quest;
  OneQuestRepository repository;
};

}  // namespace vztest
