/*
 * Holds a stage node back until the node it requires is cleared, then leaves the answer to the
 * category logic over its quests. isViewable takes the required id from get_needStageNodeId, which
 * composes it through one virtual, and builds the node through another. A kind whose rows can name
 * a required node must override both, or the check throws instead of answering.
 */
#include "vavuzav/common/data/quest/stageNode/StageNodeBase.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::stageNode {

namespace {

// Being noreturn lets the value-returning stubs below end without a return statement.
[[noreturn]] void mustBeOverridden() {
  throw error::ClientError(StageNodeBase::MUST_BE_OVERRIDDEN, std::string("必须在继承方类中覆盖"));
}

}  // namespace

StageNodeBase::StageNodeBase(lang::Int category_, CommonValues commonValues_, std::vector<AnyQuestId> questIds_,
                             std::shared_ptr<repository::QuestRepository> questRepository_,
                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : QuestCategorizeLogicBase(category_, std::move(questIds_), std::move(questRepository_), std::move(logicAssets_)),
      commonValues(std::move(commonValues_)) {}

bool StageNodeBase::isViewable(const player::PlayerPeek& player, time::AppTime time) const {
  // The required node is asked only isCleared, so its own requirement is not checked here.
  if (const auto need = get_needStageNodeId(); need.isSome() && !createStageNodeLogic(need.get())->isCleared(player)) {
    return false;
  }
  return QuestCategorizeLogicBase::isViewable(player, time);
}

lang::Option<lang::Int> StageNodeBase::get_needStageNodeId() const {
  if (commonValues.need_stage_node.isNone()) return lang::None;
  const auto& need = commonValues.need_stage_node.get();
  return lang::Some(createStageNodeCompositeId(need.chapter_id, need.stage_node_id));
}

lang::Int StageNodeBase::get_stageNodeId() const { mustBeOverridden(); }

std::shared_ptr<StageNodeLogic> StageNodeBase::createStageNodeLogic(lang::Int) const { mustBeOverridden(); }

lang::Int StageNodeBase::createStageNodeCompositeId(lang::Int, lang::Int) const { mustBeOverridden(); }

}  // namespace vavuzav::common::data::quest::stageNode
