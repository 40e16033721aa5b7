/*
 * Represents one challenge dungeon event, built from its master row and its entry in the
 * single-quest table. Construction copies the row and resolves that table, and later calls read
 * the stored results. Quest ids come from the table, each id is turned into a new quest object,
 * and the viewable list is the filtered form of that sequence.
 */
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/ChallengeDungeonEventQuestLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// Gives a reference into the master table; the private constructor takes the row by value, so the
// event keeps its own copy.
const ChallengeDungeonEventValues& challengeDungeonEventRowOf(const context::global::GlobalLogicForDataLogic& global,
                                                              lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<ChallengeDungeonEventTable>()->get_data().get(id);
}

}  // namespace

// Delegating lets a single row lookup serve both the base and the values member. globalLogic must
// stay a copy here, since the lookup in the same argument list still reads it and may run after
// the other arguments are set up.
ChallengeDungeonEventLogic::ChallengeDungeonEventLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : ChallengeDungeonEventLogic(challengeDungeonEventRowOf(*globalLogic, id_), id_, std::move(questRepository),
                                 globalLogic) {}

// Members are initialised in the header's order: values, id, singleQuestTable. The table lookup
// uses id, so moving its declaration above id would read an unset value. The globalLogic parameter
// is empty once the base has taken it, hence the accessor.
ChallengeDungeonEventLogic::ChallengeDungeonEventLogic(
    ChallengeDungeonEventValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventWithFixedHeaderLogicBase(EventCommonValues::of(row), row.header_background_image, std::move(questRepository),
                                    std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::ChallengeDungeonEventQuestTable>(*this->globalLogic()->getLogicAssets(), id)) {}

// The detail shares ownership, so the event lives at least as long as a detail that holds it.
EventLogicKind ChallengeDungeonEventLogic::toDetail() {
  return EventLogicKind::ChallengeDungeonEvent{{shared_from_this()}};
}

std::vector<lang::Int> ChallengeDungeonEventLogic::getSingleQuestIds() const {
  // The event id goes in with the table because the ids given out are composite ones.
  return sortedQuestIds(id, *singleQuestTable);
}

std::vector<std::shared_ptr<common::QuestLogic>> ChallengeDungeonEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  // Quests follow the order of the ids, and an event with no ids gives an empty list.
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

std::shared_ptr<common::QuestLogic> ChallengeDungeonEventLogic::getSingleQuest(lang::Int questId) {
  // The quest gets the repository and the assets, not this event, so it does not keep the event
  // alive.
  return std::make_shared<quests::ChallengeDungeonEventQuestLogic>(questId, questRepository(),
                                                                   globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> ChallengeDungeonEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  // Nothing is cached: each call rebuilds the quests and applies the given player and time.
  return viewableOf(getSingleQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
