#pragma once
// A stop on an ex chapter's map over its row: the ex quests of its
// chapter and index (category 4). It is Next while uncleared and the last
// node of its chapter the player may see. It may also wait for a main
// stage node, which is asked first.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodeValues.hpp"
#include "vavuzav/common/data/quest/stageNode/ExStageNodePeek.hpp"
#include "vavuzav/common/data/quest/stageNode/QuestSelectBackgroundStyle.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeBase.hpp"

namespace vavuzav::common::data::quest::normal::single {

class ExStageNodeLogic final : public stageNode::StageNodeBase, public stageNode::ExStageNodePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.ExStageNodeLogic";
  static constexpr lang::Int CATEGORY = 4;

  // The row and the quest ids are read here (8601, 2010).
  ExStageNodeLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool isViewable(const player::PlayerPeek& player, time::AppTime time) const override;
  // need_main_stage_node as a main stage node's composite id.
  lang::Option<lang::Int> get_needMainStageNodeId() const;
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

  const ExStageNodeValues values;
  const lang::Int id;

 private:
  ExStageNodeLogic(ExStageNodeValues row, lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::normal::single
