#pragma once
// A world story event: its single-play quests and its co-op boss battles,
// music, background animation, auto-played story and box gacha; it has no
// fixed header image (2705). The quest texts read its name through the
// face they know it by.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/EventLogicBase.hpp"
#include "vavuzav/common/data/quest/event/EventQuestMaps.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventValues.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/WorldStoryEventPeek.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::event {

class WorldStoryEventLogic final : public EventLogicBase,
                                   public repository::WorldStoryEventPeek,
                                   public std::enable_shared_from_this<WorldStoryEventLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.WorldStoryEventLogic";

  // The event's row and its entry of every quest table it reads (8601
  // without one).
  WorldStoryEventLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                       std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // Made in a shared pointer: the detail carries the logic itself.
  EventLogicKind toDetail() override;
  lang::Option<std::string> get_logoImage() const override { return lang::Some(values.logo_image); }
  // None: ClientError 2705.
  std::string get_headerBackgroundImage() const override;
  lang::Int get_availablePlayKind() const override { return 0; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return values.flash_frame_reference; }
  EventIdKind getEventId() const override { return EventIdKind::WorldStoryEvent{{id}}; }
  lang::Option<lang::Int> getBoxGachaId() const override { return values.box_gacha_id; }
  // Event id x 1000 + auto_play_story_quest_id, where set.
  lang::Option<lang::Int> get_autoPlayStoryQuestId() const;
  // That quest until the player has cleared it.
  lang::Option<std::shared_ptr<common::QuestLogic>> getAutoPlayQuest(const player::PlayerLogic& player) override;
  std::string get_name() const override { return EventLogicBase::get_name(); }
  std::string get_bgmPath() const { return values.bgm; }
  std::string get_backgroundAnimation() const { return values.background_animation; }

  // Composite ids in ascending position (the table's own order is left as
  // stored); one new quest per id, in that order.
  std::vector<lang::Int> getSingleQuestIds() const;
  std::vector<std::shared_ptr<common::QuestLogic>> getSingleQuests();
  // A new quest of the id; nothing checks that it is this event's.
  std::shared_ptr<common::QuestLogic> getSingleQuest(lang::Int questId);
  std::vector<std::shared_ptr<common::QuestLogic>> getViewableSingleQuests(const player::PlayerPeek& player,
                                                                           time::AppTime now);
  // Composite ids in ascending position (the table's own order is left as
  // stored); one new quest per id, in that order.
  std::vector<lang::Int> getBossBattleQuestIds() const;
  std::vector<std::shared_ptr<common::QuestLogic>> getBossBattleQuests();
  // A new quest of the id; nothing checks that it is this event's.
  std::shared_ptr<common::QuestLogic> getBossBattleQuest(lang::Int questId);
  std::vector<std::shared_ptr<common::QuestLogic>> getViewableBossBattleQuests(const player::PlayerPeek& player,
                                                                               time::AppTime now);

  const WorldStoryEventValues values;
  const lang::Int id;
  const QuestMapOf<quests::WorldStoryEventQuestTable> singleQuestTable;
  const QuestMapOf<quests::WorldStoryEventBossBattleQuestTable> bossBattleQuestTable;

 private:
  WorldStoryEventLogic(WorldStoryEventValues row, lang::Int id,
                       std::shared_ptr<repository::QuestRepository> questRepository,
                       std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
};

}  // namespace vavuzav::common::data::quest::event
