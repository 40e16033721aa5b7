#pragma once
// A boss-battle quest over its row: a normal battle played alone or in a
// co-op room, known by its co-op identity Normal(id) however it was asked
// for (category 2).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/MultiQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestValues.hpp"

namespace vavuzav::common::data::quest::stageNode {
class StageNodeLogic;
}

namespace vavuzav::common::data::quest::normal::bossBattle {

class BossBattleQuestLogic final : public common::OrdinaryQuestBase, public common::MultiQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.bossBattle.BossBattleQuestLogic";

  // The row of the id is read here (8601 without one).
  BossBattleQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_stageNodeId() const;
  // A new node from the repository.
  std::shared_ptr<stageNode::StageNodeLogic> getStageNode() const;
  id::MultiQuestIdKind get_multiIdKind() const override;
  id::QuestIdGroupKind getIdGroup() const override;
  // "multi_quest_label", the same for every boss battle.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;
  // None: ClientError 2260.
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;

  const BossBattleQuestValues values;
  const lang::Int id;

 private:
  BossBattleQuestLogic(BossBattleQuestValues row, lang::Int id,
                       std::shared_ptr<repository::QuestRepository> questRepository,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::normal::bossBattle
