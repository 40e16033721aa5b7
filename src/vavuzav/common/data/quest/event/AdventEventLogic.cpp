/*
 * Represents one advent event, built from its master row and its entry in the quest table. The
 * constructor copies the row and resolves the quest table once; quest objects are made anew on
 * request. Ids from the table flow through getQuestIds() to getQuest(), and the viewable list
 * filters the result by player and time. The auto-play quest takes its id from the row instead and
 * is offered only until the player has cleared it.
 */
#include "vavuzav/common/data/quest/event/AdventEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/AdventEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

const AdventEventValues& rowOf(const context::global::GlobalLogicForDataLogic& global, lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<AdventEventTable>()->get_data().get(id);
}

}  // namespace

// The row is fetched here once and handed to the private constructor. globalLogic is copied rather
// than moved because rowOf() reads it in the same argument list, where the order of evaluation is
// not fixed: a move could empty it first.
AdventEventLogic::AdventEventLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                   std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : AdventEventLogic(rowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The base is initialised before the members, so it reads the row before the row is moved into
// values. It also takes over the globalLogic parameter, which is why the quest table is reached
// through the accessor. That table needs id, and the drop list needs values, to be initialised
// earlier.
AdventEventLogic::AdventEventLogic(AdventEventValues row, lang::Int id_,
                                   std::shared_ptr<repository::QuestRepository> questRepository,
                                   std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventWithFixedHeaderLogicBase(EventCommonValues::of(row), row.header_background_image, std::move(questRepository),
                                    std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      questTable(questMapOf<quests::AdventEventQuestTable>(*this->globalLogic()->getLogicAssets(), id)),
      dropItemIdList(dropsOf(values.drop_item_id_list)) {}

// A shared pointer must already own this object, so this cannot be called during construction.
EventLogicKind AdventEventLogic::toDetail() { return EventLogicKind::AdventEvent{{shared_from_this()}}; }

lang::Option<lang::Int> AdventEventLogic::get_autoPlayStoryQuestId() const {
  if (values.auto_play_story_quest_id.isNone()) return lang::None;
  // The row's number alone does not identify the quest; joined with the event id it becomes the id
  // that getQuest() takes.
  return lang::Some(id::QuestMultipliedIdTools::createWithoutStageNode(id, values.auto_play_story_quest_id.get()));
}

lang::Option<std::shared_ptr<common::QuestLogic>> AdventEventLogic::getAutoPlayQuest(
    const player::PlayerLogic& player) {
  const auto questId = get_autoPlayStoryQuestId();
  if (questId.isNone()) return lang::None;
  auto quest = getQuest(questId.get());
  // A cleared quest gives none, the same answer as an event without an auto-play quest.
  if (quest->isCleared(player)) return lang::None;
  return lang::Some(std::move(quest));
}

std::vector<lang::Int> AdventEventLogic::getQuestIds() const { return sortedQuestIds(id, *questTable); }

// Each call makes new objects, so compare quests from two calls by id, not by pointer.
std::vector<std::shared_ptr<common::QuestLogic>> AdventEventLogic::getQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int questId : getQuestIds()) out.push_back(getQuest(questId));
  return out;
}

// The id is not checked against this event's table.
std::shared_ptr<common::QuestLogic> AdventEventLogic::getQuest(lang::Int questId) {
  return std::make_shared<quests::AdventEventQuestLogic>(questId, questRepository(), globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> AdventEventLogic::getViewableQuests(const player::PlayerPeek& player,
                                                                                     time::AppTime now) {
  // Every quest of the event is built before the filter runs, so the cost grows with the whole
  // list, not with what is visible.
  return viewableOf(getQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
