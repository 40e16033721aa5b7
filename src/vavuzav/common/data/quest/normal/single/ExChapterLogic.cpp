/*
 * Supplies the chapter base with the ex side of its data: the ex tables, the player's current ex
 * node and the ex entries of the misc data. The shared steps, such as building a vignette or
 * picking the current stage, stay in the base helpers called here. Nodes come from the quest
 * repository.
 */
#include "vavuzav/common/data/quest/normal/single/ExChapterLogic.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/single/ChapterMiscPeek.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::single {

ExChapterLogic::ExChapterLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository_,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : SingleChapterBase(id_, textsOf(*logicAssets_->getMasterTable<ExChapterTable>()->get_data().get(id_)),
                        std::move(questRepository_), logicAssets_) {}

std::vector<lang::Int> ExChapterLogic::getStageNodeIds() const {
  std::vector<lang::Int> ids;
  // The inner keys are stage indexes within the chapter, so they are joined with its id: index 3
  // of chapter 2 becomes 2003.
  for (const lang::Int index : logicAssets->getMasterTable<ExStageNodeTable>()->get_data().get(id)->rawKeys()) {
    ids.push_back(createStageNodeCompositeId(id, index));
  }
  return ids;
}

SingleChapterBase::StageNode ExChapterLogic::createStageNodeLogic(lang::Int stageNodeId) const {
  return questRepository->getExStageNode(stageNodeId);
}

lang::Int ExChapterLogic::createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const {
  return id::StageNodeMultipliedIdTools::create(chapterId, stageIndex);
}

std::vector<VignetteData> ExChapterLogic::getVignettes(const player::PlayerPeek& player, time::AppTime time) const {
  const auto positions = logicAssets->getMasterTable<ExStageNodePositionTable>()->get_data().get(id);
  std::vector<VignetteData> out;
  // The loop runs over the position rows, not over getStageNodeIds, so a node without a position
  // gets no vignette.
  for (const lang::Int index : positions->rawKeys())
    out.push_back(vignetteOf(player, index, *positions->get(index), time));
  return out;
}

lang::Option<lang::Int> ExChapterLogic::getCurrentStageIndex(const player::PlayerLogic& player,
                                                             const ChapterMiscPeek& misc) const {
  // The player's value is a node id, while the misc entry is looked up by chapter;
  // currentStageIndexFrom settles on an index from the two.
  return currentStageIndexFrom(player.get_currentExStageNodeId(), misc.getLastSelectedExStage(id));
}

lang::Option<lang::Int> ExChapterLogic::getStageIndexRequiredReleaseAnimation(const player::PlayerPeek& player,
                                                                              const ChapterMiscPeek& misc,
                                                                              time::AppTime time) const {
  // The stored ex progress of this chapter tells the base helper which release animation was last
  // shown.
  return releaseAnimationIndexFrom(player, time, misc.getExStageProgress(id));
}

}  // namespace vavuzav::common::data::quest::normal::single
