/*
 * Serves a tower dungeon event's quests from its row and its entry in the quest table, both taken
 * at construction. Quests are not stored: every listing goes through getSingleQuests, which makes
 * new ones in the order of the sorted ids. Two filters work on that list, one keeping battles
 * within their period at a given time, the other keeping what the player may view.
 */
#include "vavuzav/common/data/quest/event/TowerDungeonEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/TowerDungeonEventQuestLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// The reference is turned into a copy by the private constructor's by-value row parameter.
const TowerDungeonEventValues& towerDungeonEventRowOf(const context::global::GlobalLogicForDataLogic& global,
                                                      lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<TowerDungeonEventTable>()->get_data().get(id);
}

}  // namespace

// The row passed as first argument selects the private constructor. globalLogic must not be moved
// here, since the same argument list also dereferences it.
TowerDungeonEventLogic::TowerDungeonEventLogic(lang::Int id_,
                                               std::shared_ptr<repository::QuestRepository> questRepository,
                                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : TowerDungeonEventLogic(towerDungeonEventRowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// Order matters: the base takes its common values and header image from row before values takes
// row over. After the base has received globalLogic the parameter is empty, so the table lookup
// uses the base's accessor.
TowerDungeonEventLogic::TowerDungeonEventLogic(TowerDungeonEventValues row, lang::Int id_,
                                               std::shared_ptr<repository::QuestRepository> questRepository,
                                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventWithFixedHeaderLogicBase(EventCommonValues::of(row), row.header_background_image, std::move(questRepository),
                                    std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::TowerDungeonEventQuestTable>(*this->globalLogic()->getLogicAssets(), id)) {}

// The detail shares ownership of this event, so the event must already be held by a shared
// pointer; otherwise std::bad_weak_ptr is thrown.
EventLogicKind TowerDungeonEventLogic::toDetail() { return EventLogicKind::TowerDungeonEvent{{shared_from_this()}}; }

std::vector<std::shared_ptr<common::QuestLogic>> TowerDungeonEventLogic::getWithinPeriodSingleBattleQuests(
    time::AppTime now) {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (auto& quest : getSingleQuests()) {
    // Both tests read the quest before it is moved out. A battle within its period is kept; a
    // non-battle within its period and a battle outside it are dropped. The kept ones stay in id
    // order.
    if (common::QuestFilterFunctions::isWithinPeriod(now, *quest) && quest->isBattle()) out.push_back(std::move(quest));
  }
  return out;
}

std::vector<lang::Int> TowerDungeonEventLogic::getSingleQuestIds() const {
  return sortedQuestIds(id, *singleQuestTable);
}

std::vector<std::shared_ptr<common::QuestLogic>> TowerDungeonEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  // The order of the ids carries over to the quests, and an empty table gives an empty list.
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

std::shared_ptr<common::QuestLogic> TowerDungeonEventLogic::getSingleQuest(lang::Int questId) {
  return std::make_shared<quests::TowerDungeonEventQuestLogic>(questId, questRepository(),
                                                               globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> TowerDungeonEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  // The player and the time matter only to this filter; the quests are made without either.
  return viewableOf(getSingleQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
