/*
 * Defines a tagged union whose alternatives each share ownership of one event kind's logic. An
 * event's toDetail wraps itself in its own alternative, and callers get back the concrete type
 * without a cast. A held detail keeps its logic alive.
 */
#pragma once
// An event's logic in the constructor of its kind: the same nine kinds in
// the order of EventIdKind, so that both give one event the same index.
// Callers switch on it for what only one kind answers.
#include <array>
#include <memory>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::common::data::quest::event {

// Declarations are enough, since a shared_ptr can hold an incomplete type. Code that calls into a
// logic has to include that kind's own header.
class AdventEventLogic;
class RankingEventLogic;
class StoryEventLogic;
class DailyWeekEventLogic;
class ChallengeDungeonEventLogic;
class DailyExpManaEventLogic;
class WorldStoryEventLogic;
class TowerDungeonEventLogic;
class ExpertSingleEventLogic;

namespace EventLogicKind_ {
// Equality compares pointers, not events: two logics built separately for one event id are
// unequal. tie refers to the member, so its result must not outlive this object.
template <class Logic>
struct Of {
  std::shared_ptr<Logic> value;
  auto tie() const { return std::tie(value); }
  bool operator==(const Of&) const = default;
};
// Each alternative is an aggregate over Of, hence the double braces at construction: the inner
// pair fills the base.
struct AdventEvent : Of<AdventEventLogic> {};
struct RankingEvent : Of<RankingEventLogic> {};
struct StoryEvent : Of<StoryEventLogic> {};
struct DailyWeekEvent : Of<DailyWeekEventLogic> {};
struct ChallengeDungeonEvent : Of<ChallengeDungeonEventLogic> {};
struct DailyExpManaEvent : Of<DailyExpManaEventLogic> {};
struct WorldStoryEvent : Of<WorldStoryEventLogic> {};
struct TowerDungeonEvent : Of<TowerDungeonEventLogic> {};
struct ExpertSingleEvent : Of<ExpertSingleEventLogic> {};
}  // namespace EventLogicKind_

// The position in this list is the kind's index, counted from 0: DailyWeekEvent is 3 and
// DailyExpManaEvent is 5. Inserting a kind in the middle shifts those after it, so EventIdKind
// must change with it.
struct EventLogicKind
    : lang::Enum<EventLogicKind_::AdventEvent, EventLogicKind_::RankingEvent, EventLogicKind_::StoryEvent,
                 EventLogicKind_::DailyWeekEvent, EventLogicKind_::ChallengeDungeonEvent,
                 EventLogicKind_::DailyExpManaEvent, EventLogicKind_::WorldStoryEvent,
                 EventLogicKind_::TowerDungeonEvent, EventLogicKind_::ExpertSingleEvent> {
  using Enum::Enum;
  using AdventEvent = EventLogicKind_::AdventEvent;
  using RankingEvent = EventLogicKind_::RankingEvent;
  using StoryEvent = EventLogicKind_::StoryEvent;
  using DailyWeekEvent = EventLogicKind_::DailyWeekEvent;
  using ChallengeDungeonEvent = EventLogicKind_::ChallengeDungeonEvent;
  using DailyExpManaEvent = EventLogicKind_::DailyExpManaEvent;
  using WorldStoryEvent = EventLogicKind_::WorldStoryEvent;
  using TowerDungeonEvent = EventLogicKind_::TowerDungeonEvent;
  using ExpertSingleEvent = EventLogicKind_::ExpertSingleEvent;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.EventLogicKind";
  // Names stand in the order of the Enum arguments above; a new kind needs its name at the same
  // position and a larger array size.
  static constexpr std::array<std::string_view, 9> kConstructors{
      "AdventEvent",      "RankingEvent",      "StoryEvent",        "DailyWeekEvent",   "ChallengeDungeonEvent",
      "DailyExpManaEvent", "WorldStoryEvent", "TowerDungeonEvent", "ExpertSingleEvent"};
};

}  // namespace vavuzav::common::data::quest::event
