/*
 * Gives access to a world story event with two separate sets of quests, single quests and boss
 * battles, each read from its own table for the same event id. The two sets follow the same path:
 * sorted composite ids, a new quest per id, then a filter for what the player may view. They
 * differ in the table read and the quest class made. The auto-played story comes from the single
 * quests, and a header background image is refused with an error.
 */
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventBossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// What is returned is a reference; the event keeps its own copy, made when the private constructor
// takes row by value.
const WorldStoryEventValues& worldStoryEventRowOf(const context::global::GlobalLogicForDataLogic& global,
                                                  lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<WorldStoryEventTable>()->get_data().get(id);
}

}  // namespace

// Passing globalLogic by copy keeps it valid for the dereference in the first argument, whichever
// argument is evaluated first.
WorldStoryEventLogic::WorldStoryEventLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                           std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : WorldStoryEventLogic(worldStoryEventRowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The base gets only the common values, with no header image as a fixed-header event would pass.
// It is initialised before values, so row is still whole when EventCommonValues::of reads it. Both
// table lookups go through this->globalLogic(), because the parameter of that name has been moved
// into the base.
WorldStoryEventLogic::WorldStoryEventLogic(WorldStoryEventValues row, lang::Int id_,
                                           std::shared_ptr<repository::QuestRepository> questRepository,
                                           std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventLogicBase(EventCommonValues::of(row), std::move(questRepository), std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::WorldStoryEventQuestTable>(*this->globalLogic()->getLogicAssets(), id)),
      bossBattleQuestTable(
          questMapOf<quests::WorldStoryEventBossBattleQuestTable>(*this->globalLogic()->getLogicAssets(), id)) {}

// Needs an event owned by a shared pointer, as shared_from_this throws std::bad_weak_ptr without
// one.
EventLogicKind WorldStoryEventLogic::toDetail() { return EventLogicKind::WorldStoryEvent{{shared_from_this()}}; }

std::string WorldStoryEventLogic::get_headerBackgroundImage() const {
  // A call here is an error, not an empty result: callers that handle several kinds of event must
  // not ask this one for a header image.
  throw error::ClientError(2705, "WorldStoryEvent 不支持 headerBackgroundImage ");
}

lang::Option<lang::Int> WorldStoryEventLogic::get_autoPlayStoryQuestId() const {
  if (values.auto_play_story_quest_id.isNone()) return lang::None;
  // The row holds only the quest's number within the event; the composite id that getSingleQuest
  // expects is built here.
  return lang::Some(id::QuestMultipliedIdTools::createWithoutStageNode(id, values.auto_play_story_quest_id.get()));
}

lang::Option<std::shared_ptr<common::QuestLogic>> WorldStoryEventLogic::getAutoPlayQuest(
    const player::PlayerLogic& player) {
  const auto questId = get_autoPlayStoryQuestId();
  if (questId.isNone()) return lang::None;
  auto quest = getSingleQuest(questId.get());
  // The quest has to be made before it can be asked whether the player cleared it. Its period is
  // not looked at here, unlike in the viewable lists, which are given the time.
  if (quest->isCleared(player)) return lang::None;
  return lang::Some(std::move(quest));
}

std::vector<lang::Int> WorldStoryEventLogic::getSingleQuestIds() const { return sortedQuestIds(id, *singleQuestTable); }

std::vector<std::shared_ptr<common::QuestLogic>> WorldStoryEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

// The method chosen, not the id, decides the quest class: an id from getBossBattleQuestIds belongs
// with getBossBattleQuest, not here.
std::shared_ptr<common::QuestLogic> WorldStoryEventLogic::getSingleQuest(lang::Int questId) {
  return std::make_shared<quests::WorldStoryEventSingleQuestLogic>(questId, questRepository(),
                                                                   globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> WorldStoryEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  return viewableOf(getSingleQuests(), player, now);
}

std::vector<lang::Int> WorldStoryEventLogic::getBossBattleQuestIds() const {
  // Same helper and event id as for the single quests, but over the boss battle table, so neither
  // list contains entries read from the other's table.
  return sortedQuestIds(id, *bossBattleQuestTable);
}

std::vector<std::shared_ptr<common::QuestLogic>> WorldStoryEventLogic::getBossBattleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  // Made afresh on every call; a caller that needs the same objects again has to keep the list.
  for (const lang::Int questId : getBossBattleQuestIds()) out.push_back(getBossBattleQuest(questId));
  return out;
}

std::shared_ptr<common::QuestLogic> WorldStoryEventLogic::getBossBattleQuest(lang::Int questId) {
  return std::make_shared<quests::WorldStoryEventBossBattleQuestLogic>(questId, questRepository(),
                                                                       globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> WorldStoryEventLogic::getViewableBossBattleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  // Filters boss battles alone; a caller wanting every viewable quest of the event must also call
  // getViewableSingleQuests.
  return viewableOf(getBossBattleQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
