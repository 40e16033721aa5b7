/*
 * Builds the logic of one daily exp/mana event from its master row and its entry of the quest
 * table, both read once at construction. Quest ids come from that entry in ascending position, and
 * a new quest logic is built from each id whenever quests are asked for. The viewable list is that
 * full list filtered by player and time.
 */
#include "vavuzav/common/data/quest/event/DailyExpManaEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyExpManaEventQuestLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// Returns a reference into the master table; the public constructor copies it at once into the
// by-value row of the private one.
const DailyExpManaEventValues& dailyExpManaEventRowOf(const context::global::GlobalLogicForDataLogic& global,
                                                      lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<DailyExpManaEventTable>()->get_data().get(id);
}

}  // namespace

// globalLogic is copied, not moved: the row lookup in the same argument list dereferences it, and
// the order in which arguments are evaluated is not fixed.
DailyExpManaEventLogic::DailyExpManaEventLogic(lang::Int id_,
                                               std::shared_ptr<repository::QuestRepository> questRepository,
                                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : DailyExpManaEventLogic(dailyExpManaEventRowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The base is initialised first, so it reads its columns from row before row is moved into values.
// By then the globalLogic parameter is moved from as well, hence the call to the base's accessor
// through this.
DailyExpManaEventLogic::DailyExpManaEventLogic(DailyExpManaEventValues row, lang::Int id_,
                                               std::shared_ptr<repository::QuestRepository> questRepository,
                                               std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventWithFixedHeaderLogicBase(EventCommonValues::of(row), row.header_background_image, std::move(questRepository),
                                    std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::DailyExpManaEventQuestTable>(*this->globalLogic()->getLogicAssets(), id)) {}

// shared_from_this needs a shared_ptr that already owns this object; without one it throws
// std::bad_weak_ptr.
EventLogicKind DailyExpManaEventLogic::toDetail() { return EventLogicKind::DailyExpManaEvent{{shared_from_this()}}; }

lang::Option<lang::Int> DailyExpManaEventLogic::getFlashFrameReference() const {
  throw error::ClientError(2703, "尝试启动活动举办期间未设定的活动。: DailyExpManaEvent");
}

std::vector<lang::Int> DailyExpManaEventLogic::getSingleQuestIds() const {
  return sortedQuestIds(id, *singleQuestTable);
}

std::vector<std::shared_ptr<common::QuestLogic>> DailyExpManaEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

// Each call makes a separate object, so two calls with one id give different pointers. The id is
// passed on without a check against singleQuestTable.
std::shared_ptr<common::QuestLogic> DailyExpManaEventLogic::getSingleQuest(lang::Int questId) {
  return std::make_shared<quests::DailyExpManaEventQuestLogic>(questId, lang::None, questRepository(),
                                                               globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> DailyExpManaEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  return viewableOf(getSingleQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
