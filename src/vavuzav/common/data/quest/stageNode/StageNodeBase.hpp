#pragma once
// What every kind of stage node shares: its quests as one category list,
// its name, and the node of the same kind it waits for. A node is viewable
// once the node it names is cleared and one of its quests is viewable.
// Each kind supplies how it builds a node of its own kind and composes its
// id (ClientError 2365 "必须在继承方类中覆盖" here).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/category/QuestCategorizeLogicBase.hpp"
#include "vavuzav/common/data/quest/stageNode/NeedStageNodeValues.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"

namespace vavuzav::common::data::quest::stageNode {

class StageNodeBase : public category::QuestCategorizeLogicBase, public StageNodeLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.stageNode.StageNodeBase";
  static constexpr lang::Int MUST_BE_OVERRIDDEN = 2365;

  // The columns every node row carries.
  struct CommonValues {
    std::string name;
    lang::Option<NeedStageNodeValues> need_stage_node;
  };

  // Only stores.
  StageNodeBase(lang::Int category, CommonValues commonValues, std::vector<AnyQuestId> questIds,
                std::shared_ptr<repository::QuestRepository> questRepository,
                std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // The required node of the same kind, built anew, must be cleared; then
  // one quest must be viewable.
  bool isViewable(const player::PlayerPeek& player, time::AppTime time) const override;
  lang::Option<lang::Int> get_needStageNodeId() const;
  std::string get_name() const override { return commonValues.name; }
  bool isCleared(const player::PlayerPeek& player) const override {
    return QuestCategorizeLogicBase::isCleared(player);
  }
  bool isCompleted(const player::PlayerPeek& player) const override {
    return QuestCategorizeLogicBase::isCompleted(player);
  }
  const std::vector<Quest>& getQuests() const override { return QuestCategorizeLogicBase::getQuests(); }
  status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override {
    return QuestCategorizeLogicBase::getStatus(player, time);
  }
  lang::Int get_stageNodeId() const override;

  virtual std::shared_ptr<StageNodeLogic> createStageNodeLogic(lang::Int stageNodeId) const;
  virtual lang::Int createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const;

  const CommonValues commonValues;
};

}  // namespace vavuzav::common::data::quest::stageNode
