/*
 * Maps quest ids to the event they belong to, and event ids to their bare number. A group id is
 * first split into single or multi; the matching function then finds the constructor, takes the
 * event part of its composite id and wraps it in the event's kind. Quests of other kinds end in a
 * ClientError.
 */
#include "vavuzav/common/data/quest/event/EventIdKindTools.hpp"

#include <string>

#include "vavuzav/common/data/quest/common/QuestTextForm.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

using E = EventIdKind;
using S = id::SingleQuestIdKind;
using M = id::MultiQuestIdKind;

// The leading part is the composite id without its last three digits: 12003 gives event 12.
lang::Int eventOf(lang::Int compositeId) { return id::QuestMultipliedIdTools::leadingPart(compositeId); }

// Being noreturn, it can end the functions below in place of a return value.
template <class Quest>
[[noreturn]] void notEventQuest(const Quest& quest) {
  throw error::ClientError(EventIdKindTools::NOT_EVENT_QUEST, common::QuestTextForm::of(quest) + " 不属于活动关卡");
}

}  // namespace

// Relies on every kind's payload having the same value.value shape. The kind is lost, so events of
// two kinds can give the same number; getEventType tells them apart.
lang::Int EventIdKindTools::toInt(const EventIdKind& event) {
  return event.visit([](const auto& payload) -> lang::Int { return payload.value.value; });
}

// An id holds one constructor, so the order of the tests does not affect the result. A new event
// quest kind needs a line here, or its quests are refused with 2701.
EventIdKind EventIdKindTools::fromSingleQuestId(const id::SingleQuestIdKind& quest) {
  if (const auto* q = quest.getIf<S::AdventEvent>()) return E::AdventEvent{{eventOf(q->value.value)}};
  if (const auto* q = quest.getIf<S::RankingEvent>()) return E::RankingEvent{{eventOf(q->value.value)}};
  if (const auto* q = quest.getIf<S::StoryEvent>()) return E::StoryEvent{{eventOf(q->value.value)}};
  // The two daily kinds hold their composite id in p0, not in value.
  if (const auto* q = quest.getIf<S::DailyWeekEvent>()) return E::DailyWeekEvent{{eventOf(q->p0.value)}};
  if (const auto* q = quest.getIf<S::DailyExpManaEvent>()) return E::DailyExpManaEvent{{eventOf(q->p0.value)}};
  if (const auto* q = quest.getIf<S::ChallengeDungeonEvent>()) {
    return E::ChallengeDungeonEvent{{eventOf(q->value.value)}};
  }
  if (const auto* q = quest.getIf<S::WorldStoryEvent>()) return E::WorldStoryEvent{{eventOf(q->value.value)}};
  if (const auto* q = quest.getIf<S::WorldStoryEventBossBattle>()) {
    return E::WorldStoryEvent{{eventOf(q->value.value)}};
  }
  if (const auto* q = quest.getIf<S::TowerDungeonEvent>()) return E::TowerDungeonEvent{{eventOf(q->value.value)}};
  if (const auto* q = quest.getIf<S::ExpertSingleEvent>()) return E::ExpertSingleEvent{{eventOf(q->value.value)}};
  notEventQuest(quest);
}

EventIdKind EventIdKindTools::fromMultiQuestId(const id::MultiQuestIdKind& quest) {
  if (const auto* q = quest.getIf<M::AdventEvent>()) return E::AdventEvent{{eventOf(q->value.value)}};
  if (const auto* q = quest.getIf<M::WorldStoryEventBossBattle>()) {
    return E::WorldStoryEvent{{eventOf(q->value.value)}};
  }
  notEventQuest(quest);
}

// Whatever is not Single is read as Multi, so a third group kind would need a test of its own.
EventIdKind EventIdKindTools::fromQuestIdGroupKind(const id::QuestIdGroupKind& quest) {
  if (const auto* s = quest.getIf<id::QuestIdGroupKind::Single>()) return fromSingleQuestId(s->value);
  return fromMultiQuestId(quest.as<id::QuestIdGroupKind::Multi>().value);
}

}  // namespace vavuzav::common::data::quest::event
