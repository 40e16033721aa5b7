/*
 * Turns one row of the challenge dungeon table into a quest object. Construction runs in two
 * steps: the row is looked up first, then its kind, common columns and condition columns feed the
 * base and the detail factory. Identity and quest number are later read from the stored id and
 * row, and both details are asked of the factory.
 */
#include "vavuzav/common/data/quest/event/quests/ChallengeDungeonEventQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

// Delegating lets a single lookup serve both the base and values. logicAssets is copied, not
// moved, because the same argument list dereferences it.
ChallengeDungeonEventQuestLogic::ChallengeDungeonEventQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : ChallengeDungeonEventQuestLogic(rowOf<ChallengeDungeonEventQuestTable>(*logicAssets, id_), id_,
                                      std::move(questRepository), logicAssets) {}

// The base and the factory each get the kind through fromTowerQuestKind, and the two conversions
// have to agree. row is moved into values only after both have read it.
ChallengeDungeonEventQuestLogic::ChallengeDungeonEventQuestLogic(
    ChallengeDungeonEventQuestValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromTowerQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromTowerQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// Stories and battles alike are Single, without a look at the row's kind: 5012, position 12 of
// event 5, gives ChallengeDungeonEvent(5012).
id::QuestIdGroupKind ChallengeDungeonEventQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::ChallengeDungeonEvent{{id}}};
}

std::string ChallengeDungeonEventQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> ChallengeDungeonEventQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> ChallengeDungeonEventQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests
