/*
 * Binds the shared chapter logic to the main chapter tables. Stage node ids come from the stage
 * node table, while vignettes walk the chapter's entry of the position table, so the two sets have
 * separate sources. A vignette request passes through getMainVignetteData to the base's
 * vignetteOf, which calls back into createStageNodeCompositeId and createStageNodeLogic here to
 * obtain its node. The current stage and release animation queries only pick out the main values
 * and leave the decision to the base.
 */
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/single/ChapterMiscPeek.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::single {

// logicAssets_ is copied rather than moved, because textsOf dereferences it in a sibling argument
// and the order in which arguments are evaluated is not fixed.
MainChapterLogic::MainChapterLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository_,
                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : SingleChapterBase(id_, textsOf(*logicAssets_->getMasterTable<MainChapterTable>()->get_data().get(id_)),
                        std::move(questRepository_), logicAssets_) {}

std::vector<lang::Int> MainChapterLogic::getStageNodeIds() const {
  std::vector<lang::Int> ids;
  for (const lang::Int index : logicAssets->getMasterTable<MainStageNodeTable>()->get_data().get(id)->rawKeys()) {
    // The raw key is only the index within this chapter, so it is joined with the chapter id
    // before it can name a node elsewhere.
    ids.push_back(createStageNodeCompositeId(id, index));
  }
  return ids;
}

SingleChapterBase::StageNode MainChapterLogic::createStageNodeLogic(lang::Int stageNodeId) const {
  return questRepository->getMainStageNode(stageNodeId);
}

lang::Int MainChapterLogic::createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const {
  return id::StageNodeMultipliedIdTools::create(chapterId, stageIndex);
}

const MainChapterLogic::PositionMap& MainChapterLogic::get_stageNodePositionTable() const {
  // Loaded on the first vignette query, not in the constructor, so the position entry is not
  // needed to build the chapter or list its stage nodes. The member's shared pointer keeps the map
  // alive behind the returned reference.
  if (!stageNodePositionTable) {
    stageNodePositionTable = logicAssets->getMasterTable<MainStageNodePositionTable>()->get_data().get(id);
  }
  return *stageNodePositionTable;
}

std::vector<VignetteData> MainChapterLogic::getVignettes(const player::PlayerPeek& player, time::AppTime time) const {
  std::vector<VignetteData> out;
  for (const lang::Int index : get_stageNodePositionTable().rawKeys()) {
    out.push_back(getMainVignetteData(player, index, time));
  }
  return out;
}

lang::Option<VignetteData> MainChapterLogic::getVignette(const player::PlayerPeek& player, lang::Int stageIndex,
                                                         time::AppTime time) const {
  // Asked first because getMainVignetteData requires the row to be there; this is what turns an
  // unknown index into None instead of an error.
  if (!get_stageNodePositionTable().exists(stageIndex)) return lang::None;
  return lang::Some(getMainVignetteData(player, stageIndex, time));
}

VignetteData MainChapterLogic::getMainVignetteData(const player::PlayerPeek& player, lang::Int stageIndex,
                                                   time::AppTime time) const {
  return vignetteOf(player, stageIndex, *get_stageNodePositionTable().get(stageIndex), time);
}

lang::Option<lang::Int> MainChapterLogic::getCurrentStageIndex(const player::PlayerLogic& player,
                                                               const ChapterMiscPeek& misc) const {
  return currentStageIndexFrom(player.get_currentStageNodeId(), misc.getLastSelectedMainStage(id));
}

lang::Option<lang::Int> MainChapterLogic::getStageIndexRequiredReleaseAnimation(const player::PlayerPeek& player,
                                                                                const ChapterMiscPeek& misc,
                                                                                time::AppTime time) const {
  return releaseAnimationIndexFrom(player, time, misc.getMainStageProgress(id));
}

}  // namespace vavuzav::common::data::quest::normal::single
