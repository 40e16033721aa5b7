/*
 * Serves one main quest from its master row, with everything about its place derived from the
 * composite id. Splitting that id gives the chapter, the stage index and the quest's number in the
 * stage, which drive both the row lookup and the formatted number. The public constructor finds
 * the row and delegates to the private one, which feeds the base its kind, columns and detail
 * factory. Story and battle details are then taken from that factory, while the stage node and
 * chapter come from the quest repository.
 */
#include "vavuzav/common/data/quest/normal/single/MainQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::single {

namespace {

// The table is nested in the order of the id's parts: an id made of chapter 2, stage 3 and quest 1
// is read as get(2), then get(3), then get(1). The result refers into the table, and the
// delegating constructor copies it into its by-value row.
const MainQuestValues& mainQuestRowOf(const master::runtime::ILogicAssetContainer& assets, lang::Int id) {
  const auto parts = id::QuestMultipliedIdTools::splitWithStageNode(id);
  return *assets.getMasterTable<MainQuestTable>()->get_data().get(parts.first)->get(parts.second)->get(parts.third);
}

}  // namespace

MainQuestLogic::MainQuestLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : MainQuestLogic(mainQuestRowOf(*logicAssets, id_), id_, std::move(questRepository), logicAssets) {}

// The base is initialised before the members, so row is still whole while its kind and columns are
// read, and only then is it moved into values. Moving it any earlier would leave the base with
// emptied columns.
MainQuestLogic::MainQuestLogic(MainQuestValues row, lang::Int id_,
                               std::shared_ptr<repository::QuestRepository> questRepository,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// Dropping the quest's own part from the composite id leaves the composite id of its stage node,
// not the bare stage index.
lang::Int MainQuestLogic::get_stageNodeId() const { return id::QuestMultipliedIdTools::leadingPart(id); }

lang::Int MainQuestLogic::get_chapterId() const { return id::QuestMultipliedIdTools::splitWithStageNode(id).first; }

std::string MainQuestLogic::get_formattedQuestNumber() const {
  const auto parts = id::QuestMultipliedIdTools::splitWithStageNode(id);
  const auto chapter = questRepository->getMainChapter(parts.first);
  // The text gets the separate parts, not the composite id: for chapter 2, stage 3 and quest 1 it
  // receives that chapter's name, 3 and 1.
  return logicAssets->getUiStringWithContext("single_quest_number", {{"chapterName", chapter->get_name()},
                                                                     {"stageNodeId", static_cast<double>(parts.second)},
                                                                     {"questId", static_cast<double>(parts.third)}});
}

std::shared_ptr<story::StoryQuestLogic> MainQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<stageNode::StageNodeLogic> MainQuestLogic::getStageNode() const {
  return questRepository->getMainStageNode(get_stageNodeId());
}

id::QuestIdGroupKind MainQuestLogic::getIdGroup() const {
  // Carries the whole composite id, so the quest can be identified without its chapter or stage
  // beside it.
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Normal{{id}}};
}

std::shared_ptr<battle::BattleQuestLogic> MainQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::normal::single
