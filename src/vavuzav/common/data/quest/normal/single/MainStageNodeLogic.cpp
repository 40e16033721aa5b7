/*
 * Builds a main stage node from its master row and the list of its quest ids, and answers for its
 * status. The composite id is split into chapter and stage index to find both. Asking whether the
 * node is next leads back up to its chapter through the quest repository, since that depends on
 * the chapter's other nodes. The factory methods go the other way and construct sibling nodes and
 * main quests directly, handing on the same repository and assets.
 */
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/single/MainQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/single/StageNodeQuestIds.hpp"
#include "vavuzav/common/data/quest/normal/single/StageNodeStatus.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"

namespace vavuzav::common::data::quest::normal::single {

namespace {

// The node id has two parts, outer key first: chapter 2 with stage 3 is read as get(2), then
// get(3).
const MainStageNodeValues& mainStageNodeRowOf(const master::runtime::ILogicAssetContainer& assets, lang::Int id) {
  const auto parts = id::QuestMultipliedIdTools::splitWithoutStageNode(id);
  return *assets.getMasterTable<MainStageNodeTable>()->get_data().get(parts.first)->get(parts.second);
}

}  // namespace

MainStageNodeLogic::MainStageNodeLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : MainStageNodeLogic(mainStageNodeRowOf(*logicAssets, id_), id_, std::move(questRepository), logicAssets) {}

// The base arguments use id_ and row because id and values are not initialised until the base is
// done. For the same reason row may be moved into values only at that later point, after its name
// and needed node have been read.
MainStageNodeLogic::MainStageNodeLogic(MainStageNodeValues row, lang::Int id_,
                                       std::shared_ptr<repository::QuestRepository> questRepository,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : StageNodeBase(
          CATEGORY, {row.name, row.need_stage_node},
          stageNodeQuestIds<MainQuestTable>(*logicAssets, id::QuestMultipliedIdTools::splitWithoutStageNode(id_).first,
                                            id::QuestMultipliedIdTools::splitWithoutStageNode(id_).second, row.name),
          std::move(questRepository), logicAssets),
      values(std::move(row)),
      id(id_) {}

bool MainStageNodeLogic::isNextStatus(const player::PlayerPeek& player, time::AppTime time) const {
  // The leading part of a stage node id is its chapter id; for a quest id the same helper yields
  // the stage node id instead.
  const auto chapter = questRepository->getMainChapter(id::QuestMultipliedIdTools::leadingPart(id));
  // This method makes no cleared check of its own; it asks only about the node's place among the
  // viewable ones.
  return isLastViewableNodeOf(*chapter, id, player, time);
}

status::QuestStatusKind MainStageNodeLogic::getStatus(const player::PlayerPeek& player, time::AppTime time) const {
  return singleStageNodeStatus(*this, player, time);
}

std::shared_ptr<stageNode::StageNodeLogic> MainStageNodeLogic::createStageNodeLogic(lang::Int stageNodeId) const {
  return std::make_shared<MainStageNodeLogic>(stageNodeId, questRepository, logicAssets);
}

lang::Int MainStageNodeLogic::createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const {
  return id::StageNodeMultipliedIdTools::create(chapterId, stageIndex);
}

// questId must hold the composite id of a main quest, since the constructor splits it to find the
// row.
MainStageNodeLogic::Quest MainStageNodeLogic::createQuestLogic(AnyQuestId questId) const {
  return std::make_shared<MainQuestLogic>(questId.value, questRepository, logicAssets);
}

}  // namespace vavuzav::common::data::quest::normal::single
