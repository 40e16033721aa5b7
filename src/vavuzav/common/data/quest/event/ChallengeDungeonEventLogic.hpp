#pragma once
// A challenge dungeon: its floors, unlocked by a game system of its own and
// shown without time-left texts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventValues.hpp"
#include "vavuzav/common/data/quest/event/EventQuestMaps.hpp"
#include "vavuzav/common/data/quest/event/EventWithFixedHeaderLogicBase.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::event {

class ChallengeDungeonEventLogic final : public EventWithFixedHeaderLogicBase,
                                         public std::enable_shared_from_this<ChallengeDungeonEventLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.ChallengeDungeonEventLogic";

  // The event's row and its entry of every quest table it reads (8601
  // without one).
  ChallengeDungeonEventLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                             std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // Made in a shared pointer: the detail carries the logic itself.
  EventLogicKind toDetail() override;
  lang::Option<std::string> get_logoImage() const override { return lang::None; }
  lang::Int get_availablePlayKind() const override { return 0; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return values.flash_frame_reference; }
  EventIdKind getEventId() const override { return EventIdKind::ChallengeDungeonEvent{{id}}; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }
  lang::Option<std::string> getRemainingTimeLabel(time::AppTime, bool) const override { return lang::None; }
  lang::Option<double> getDisplayRemainingExchangeableTime(time::AppTime) const override { return lang::None; }
  std::string getGameSystemUnlockId() const override { return "challenge_dungeon"; }

  // Composite ids in ascending position (the table's own order is left as
  // stored); one new quest per id, in that order.
  std::vector<lang::Int> getSingleQuestIds() const;
  std::vector<std::shared_ptr<common::QuestLogic>> getSingleQuests();
  // A new quest of the id; nothing checks that it is this event's.
  std::shared_ptr<common::QuestLogic> getSingleQuest(lang::Int questId);
  std::vector<std::shared_ptr<common::QuestLogic>> getViewableSingleQuests(const player::PlayerPeek& player,
                                                                           time::AppTime now);

  const ChallengeDungeonEventValues values;
  const lang::Int id;
  const QuestMapOf<quests::ChallengeDungeonEventQuestTable> singleQuestTable;

 private:
  ChallengeDungeonEventLogic(ChallengeDungeonEventValues row, lang::Int id,
                             std::shared_ptr<repository::QuestRepository> questRepository,
                             std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
};

}  // namespace vavuzav::common::data::quest::event
