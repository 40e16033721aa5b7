/*
 * Builds an ex node from its row and quest ids, and adds to the ordinary node rules a condition on
 * a main chapter node. Visibility needs that main node cleared first and then whatever the base
 * demands. Status and the next mark are delegated to shared helpers, the latter judging the node's
 * place within its whole ex chapter, which is fetched from the repository.
 */
#include "vavuzav/common/data/quest/normal/single/ExStageNodeLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/single/StageNodeQuestIds.hpp"
#include "vavuzav/common/data/quest/normal/single/StageNodeStatus.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"

namespace vavuzav::common::data::quest::normal::single {

namespace {

const ExStageNodeValues& exStageNodeRowOf(const master::runtime::ILogicAssetContainer& assets, lang::Int id) {
  // The table is nested by chapter and then node index, so an id such as 2003 is looked up as 2,
  // then 3.
  const auto parts = id::QuestMultipliedIdTools::splitWithoutStageNode(id);
  return *assets.getMasterTable<ExStageNodeTable>()->get_data().get(parts.first)->get(parts.second);
}

}  // namespace

ExStageNodeLogic::ExStageNodeLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : ExStageNodeLogic(exStageNodeRowOf(*logicAssets, id_), id_, std::move(questRepository), logicAssets) {}

// The base arguments read row.name and row.need_stage_node, so the row may be moved into values
// only after the base is initialized.
ExStageNodeLogic::ExStageNodeLogic(ExStageNodeValues row, lang::Int id_,
                                   std::shared_ptr<repository::QuestRepository> questRepository,
                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : StageNodeBase(
          CATEGORY, {row.name, row.need_stage_node},
          stageNodeQuestIds<ExQuestTable>(*logicAssets, id::QuestMultipliedIdTools::splitWithoutStageNode(id_).first,
                                          id::QuestMultipliedIdTools::splitWithoutStageNode(id_).second, row.name),
          std::move(questRepository), logicAssets),
      values(std::move(row)),
      id(id_) {}

bool ExStageNodeLogic::isViewable(const player::PlayerPeek& player, time::AppTime time) const {
  // The main node is a temporary built for this one check. Without a required main node the check
  // is skipped, and the base conditions alone decide.
  if (const auto need = get_needMainStageNodeId();
      need.isSome() && !MainStageNodeLogic(need.get(), questRepository, logicAssets).isCleared(player)) {
    return false;
  }
  return StageNodeBase::isViewable(player, time);
}

lang::Option<lang::Int> ExStageNodeLogic::get_needMainStageNodeId() const {
  if (values.need_main_stage_node.isNone()) return lang::None;
  const auto& need = values.need_main_stage_node.get();
  // The row stores the requirement as two columns, while nodes are built from one composite id:
  // chapter 2 and node 3 become 2003.
  return lang::Some(id::StageNodeMultipliedIdTools::create(need.chapter_id, need.stage_node_id));
}

bool ExStageNodeLogic::isNextStatus(const player::PlayerPeek& player, time::AppTime time) const {
  // The leading part of the node id is its chapter, 2 for node 2003, which is the id the
  // repository expects here.
  const auto chapter = questRepository->getExChapter(id::QuestMultipliedIdTools::leadingPart(id));
  return isLastViewableNodeOf(*chapter, id, player, time);
}

status::QuestStatusKind ExStageNodeLogic::getStatus(const player::PlayerPeek& player, time::AppTime time) const {
  return singleStageNodeStatus(*this, player, time);
}

std::shared_ptr<stageNode::StageNodeLogic> ExStageNodeLogic::createStageNodeLogic(lang::Int stageNodeId) const {
  // The new node shares this node's repository and assets, but its constructor reads its own row
  // and quest ids again.
  return std::make_shared<ExStageNodeLogic>(stageNodeId, questRepository, logicAssets);
}

lang::Int ExStageNodeLogic::createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const {
  return id::StageNodeMultipliedIdTools::create(chapterId, stageIndex);
}

ExStageNodeLogic::Quest ExStageNodeLogic::createQuestLogic(AnyQuestId questId) const {
  return std::make_shared<ExQuestLogic>(questId.value, questRepository, logicAssets);
}

}  // namespace vavuzav::common::data::quest::normal::single
