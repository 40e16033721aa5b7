/*
 * Represents one co-op boss-battle quest, built from its table row and its packed id. The public
 * constructor looks the row up and delegates to the second one, which derives the base's columns
 * and the detail factory from it. Later calls unpack the id, wrap it as an identity or ask that
 * factory.
 */
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/MultiQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

namespace {

// Walks the nested table by chapter, node and quest: 3002005 is read as 3, then 2, then 5.
const BossBattleQuestValues& rowOf(const master::runtime::ILogicAssetContainer& assets, lang::Int id) {
  const auto parts = id::QuestMultipliedIdTools::splitWithStageNode(id);
  return *assets.getMasterTable<BossBattleQuestTable>()
              ->get_data()
              .get(parts.first)
              ->get(parts.second)
              ->get(parts.third);
}

}  // namespace

// logicAssets is passed on as a copy, not moved, because rowOf reads it in the same argument list
// and the order of evaluation is not fixed.
BossBattleQuestLogic::BossBattleQuestLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : BossBattleQuestLogic(rowOf(*logicAssets, id_), id_, std::move(questRepository), logicAssets) {}

// The base is built before values and id, so the column helpers read row before it is moved away.
// For the same reason the factory receives *this while those two members are still unset: its
// constructor may keep the reference but must not read them.
BossBattleQuestLogic::BossBattleQuestLogic(BossBattleQuestValues row, lang::Int id_,
                                           std::shared_ptr<repository::QuestRepository> questRepository,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKind::Battle{common::BattleQuestKind::Normal{battleColumnsOf(row)}},
                        common::commonColumnsOf(row), common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::MultiQuestDetailFactory>(*this, battleColumnsOf(row), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// Drops the quest number only: 3002005 gives 3002, the full node id that
// StageNodeMultipliedIdTools::create makes.
lang::Int BossBattleQuestLogic::get_stageNodeId() const { return id::QuestMultipliedIdTools::leadingPart(id); }

std::shared_ptr<stageNode::StageNodeLogic> BossBattleQuestLogic::getStageNode() const {
  return questRepository->getBossBattleStageNode(get_stageNodeId());
}

id::MultiQuestIdKind BossBattleQuestLogic::get_multiIdKind() const { return id::MultiQuestIdKind::Normal{{id}}; }

// The same identity that QuestReferenceIdKindTools::resolve gives for a BossBattle reference to
// this quest.
id::QuestIdGroupKind BossBattleQuestLogic::getIdGroup() const { return id::QuestIdGroupKind::Multi{get_multiIdKind()}; }

// One fixed label for all boss-battle quests; the id plays no part in it.
std::string BossBattleQuestLogic::get_formattedQuestNumber() const {
  return logicAssets->getUiString("multi_quest_label");
}

std::shared_ptr<battle::BattleQuestLogic> BossBattleQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

std::shared_ptr<story::StoryQuestLogic> BossBattleQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

}  // namespace vavuzav::common::data::quest::normal::bossBattle
