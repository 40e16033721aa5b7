#pragma once
// A story event: its single-play quests, drops, auto-played story and
// mission link.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/EventQuestMaps.hpp"
#include "vavuzav/common/data/quest/event/EventWithFixedHeaderLogicBase.hpp"
#include "vavuzav/common/data/quest/event/StoryEventValues.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::quest::event {

class StoryEventLogic final : public EventWithFixedHeaderLogicBase,
                              public std::enable_shared_from_this<StoryEventLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.StoryEventLogic";

  // The event's row and its entry of every quest table it reads (8601
  // without one).
  StoryEventLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // Made in a shared pointer: the detail carries the logic itself.
  EventLogicKind toDetail() override;
  lang::Option<std::string> get_logoImage() const override { return values.logo_image; }
  lang::Int get_availablePlayKind() const override { return 0; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return values.flash_frame_reference; }
  EventIdKind getEventId() const override { return EventIdKind::StoryEvent{{id}}; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }
  // Event id x 1000 + auto_play_story_quest_id, where set.
  lang::Option<lang::Int> get_autoPlayStoryQuestId() const;
  // That quest until the player has cleared it.
  lang::Option<std::shared_ptr<common::QuestLogic>> getAutoPlayQuest(const player::PlayerLogic& player) override;
  bool getAvailableMissionLink() const { return values.available_mission_link; }

  // Composite ids in ascending position (the table's own order is left as
  // stored); one new quest per id, in that order.
  std::vector<lang::Int> getSingleQuestIds() const;
  std::vector<std::shared_ptr<common::QuestLogic>> getSingleQuests();
  // A new quest of the id; nothing checks that it is this event's.
  std::shared_ptr<common::QuestLogic> getSingleQuest(lang::Int questId);
  std::vector<std::shared_ptr<common::QuestLogic>> getViewableSingleQuests(const player::PlayerPeek& player,
                                                                           time::AppTime now);

  const StoryEventValues values;
  const lang::Int id;
  const QuestMapOf<quests::StoryEventSingleQuestTable> singleQuestTable;
  const std::vector<master::generated::ItemId> dropItemIdList;

 private:
  StoryEventLogic(StoryEventValues row, lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
};

}  // namespace vavuzav::common::data::quest::event
