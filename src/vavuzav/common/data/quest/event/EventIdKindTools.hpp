#pragma once
// An event's bare id and type number, and the event an event quest belongs
// to: its composite id divided by 1000. World-story boss battles belong to
// their world-story event, single-play or co-op alike.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"

namespace vavuzav::common::data::quest::event {

struct EventIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.EventIdKindTools";
  // ClientError: the quest belongs to no event. The message leads with the
  // quest id's text form.
  static constexpr lang::Int NOT_EVENT_QUEST = 2701;

  static lang::Int toInt(const EventIdKind& event);
  // The constructor's index: 0 for AdventEvent up to 8 for ExpertSingleEvent.
  static lang::Int getEventType(const EventIdKind& event) { return static_cast<lang::Int>(event.index()); }
  static EventIdKind fromSingleQuestId(const id::SingleQuestIdKind& quest);
  static EventIdKind fromMultiQuestId(const id::MultiQuestIdKind& quest);
  static EventIdKind fromQuestIdGroupKind(const id::QuestIdGroupKind& quest);
};

}  // namespace vavuzav::common::data::quest::event
