/*
 * Loads a story event's row and quest entries once, at construction, and makes quest logics from
 * them on demand. Listing runs from the stored quest table to sorted composite ids, then to one
 * new quest per id, and the viewable list filters that result by player and time. The auto-played
 * story takes its id from the event row instead, but is made by the same getSingleQuest.
 */
#include "vavuzav/common/data/quest/event/StoryEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/StoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

// Returns a reference; the by-value row parameter of the private constructor makes the event's own
// copy.
const StoryEventValues& storyEventRowOf(const context::global::GlobalLogicForDataLogic& global, lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<StoryEventTable>()->get_data().get(id);
}

}  // namespace

// globalLogic is copied rather than moved into the last argument: the first argument dereferences
// it, and the order in which arguments are evaluated is not fixed.
StoryEventLogic::StoryEventLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                 std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : StoryEventLogic(storyEventRowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The base is initialised first, so it reads row before row is moved into values. The globalLogic
// parameter is moved into the base too, which is why the quest table is reached through
// this->globalLogic(). dropItemIdList reads values and so must stay declared after it.
StoryEventLogic::StoryEventLogic(StoryEventValues row, lang::Int id_,
                                 std::shared_ptr<repository::QuestRepository> questRepository,
                                 std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventWithFixedHeaderLogicBase(EventCommonValues::of(row), row.header_background_image, std::move(questRepository),
                                    std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::StoryEventSingleQuestTable>(*this->globalLogic()->getLogicAssets(), id)),
      dropItemIdList(dropsOf(values.drop_item_id_list)) {}

// shared_from_this throws std::bad_weak_ptr when no shared pointer owns the event.
EventLogicKind StoryEventLogic::toDetail() { return EventLogicKind::StoryEvent{{shared_from_this()}}; }

lang::Option<lang::Int> StoryEventLogic::get_autoPlayStoryQuestId() const {
  if (values.auto_play_story_quest_id.isNone()) return lang::None;
  // The id before :: is the namespace, the argument id is this event's. Event 12 with story quest
  // 3 gives 12003.
  return lang::Some(id::QuestMultipliedIdTools::createWithoutStageNode(id, values.auto_play_story_quest_id.get()));
}

lang::Option<std::shared_ptr<common::QuestLogic>> StoryEventLogic::getAutoPlayQuest(const player::PlayerLogic& player) {
  const auto questId = get_autoPlayStoryQuestId();
  if (questId.isNone()) return lang::None;
  auto quest = getSingleQuest(questId.get());
  // A cleared quest gives None, the same answer as an event without an auto-played story.
  if (quest->isCleared(player)) return lang::None;
  return lang::Some(std::move(quest));
}

std::vector<lang::Int> StoryEventLogic::getSingleQuestIds() const { return sortedQuestIds(id, *singleQuestTable); }

std::vector<std::shared_ptr<common::QuestLogic>> StoryEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

std::shared_ptr<common::QuestLogic> StoryEventLogic::getSingleQuest(lang::Int questId) {
  // Each call makes a separate object, so two quests of the same id must be compared by id, not by
  // pointer.
  return std::make_shared<quests::StoryEventSingleQuestLogic>(questId, questRepository(),
                                                              globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> StoryEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  return viewableOf(getSingleQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
