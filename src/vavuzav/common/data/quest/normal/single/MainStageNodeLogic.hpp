#pragma once
// A stop on a main chapter's map over its row: the main quests of its
// chapter and index (category 1). It is Next while uncleared and the last
// node of its chapter the player may see.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeValues.hpp"
#include "vavuzav/common/data/quest/stageNode/MainStageNodePeek.hpp"
#include "vavuzav/common/data/quest/stageNode/QuestSelectBackgroundStyle.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeBase.hpp"

namespace vavuzav::common::data::quest::normal::single {

class MainStageNodeLogic final : public stageNode::StageNodeBase, public stageNode::MainStageNodePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.MainStageNodeLogic";
  static constexpr lang::Int CATEGORY = 1;

  // The row and the quest ids are read here (8601, 2010).
  MainStageNodeLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool isNextStatus(const player::PlayerPeek& player, time::AppTime time) const;
  const stageNode::QuestSelectBackgroundStyle& get_questSelectBackgroundStyle() const override {
    return values.quest_select_background_style;
  }
  status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override;
  std::vector<AnyQuestId> getQuestIdsNeedToBeClearedToClear() const override { return questIds; }
  lang::Int get_stageNodeId() const override { return id; }
  std::shared_ptr<stageNode::StageNodeLogic> createStageNodeLogic(lang::Int stageNodeId) const override;
  lang::Int createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const override;
  Quest createQuestLogic(AnyQuestId questId) const override;

  const MainStageNodeValues values;
  const lang::Int id;

 private:
  MainStageNodeLogic(MainStageNodeValues row, lang::Int id,
                     std::shared_ptr<repository::QuestRepository> questRepository,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::normal::single
