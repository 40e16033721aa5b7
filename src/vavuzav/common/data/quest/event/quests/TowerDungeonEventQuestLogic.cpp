/*
 * Builds a tower dungeon event's quest from its row and reports it as a single-play quest. The
 * public constructor resolves the id to a row, and the private one turns that row into the base's
 * values, its columns and a detail factory. The story and battle getters then just forward to that
 * factory.
 */
#include "vavuzav/common/data/quest/event/quests/TowerDungeonEventQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

// The delegated constructor takes the row by value, so the quest holds its own copy and no
// reference into the table.
TowerDungeonEventQuestLogic::TowerDungeonEventQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : TowerDungeonEventQuestLogic(rowOf<TowerDungeonEventQuestTable>(*logicAssets, id_), id_,
                                  std::move(questRepository), logicAssets) {}

// Kinds here go through the tower converter, not fromNormalQuestKind as in the story and expert
// quests. It is called for both the base and the factory, so a change to one call has to be made
// to the other.
TowerDungeonEventQuestLogic::TowerDungeonEventQuestLogic(
    TowerDungeonEventQuestValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(
          common::QuestValuesKindTools::fromTowerNoClearRankQuestKind(row.kind), common::commonColumnsOf(row),
          common::conditionColumnsOf(row),
          {questRepository, logicAssets,
           std::make_shared<common::SingleQuestDetailFactory>(
               *this, common::QuestValuesKindTools::fromTowerNoClearRankQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// The id kind names the table the number belongs to: the same composite id under StoryEvent would
// mean another quest.
id::QuestIdGroupKind TowerDungeonEventQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::TowerDungeonEvent{{id}}};
}

std::string TowerDungeonEventQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> TowerDungeonEventQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> TowerDungeonEventQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests
