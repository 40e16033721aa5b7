/*
 * Turns a master reference into a quest identity by arithmetic alone. resolve visits the reference
 * with Resolve, whose overload for the held constructor packs the numbers into one integer through
 * staged or positioned and wraps it in the quest kind. Different kinds can carry the same integer,
 * so the kind is part of the identity, not a label.
 */
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"

#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using RefKind = QuestReferenceIdKind;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;

// Packs as (chapter x 1000 + stage) x 1000 + quest: chapter 3, stage 2, quest 5 give 3002005.
template <class C>
lang::Int staged(const C& r) {
  return QuestMultipliedIdTools::createWithStageNode(r.chapter, r.stage, r.quest);
}
// Packs as event x 1000 + position: event 12, position 7 give 12007.
template <class C>
lang::Int positioned(const C& r) {
  return QuestMultipliedIdTools::createWithoutStageNode(r.event, r.position);
}
QuestIdGroupKind referencedSingle(S kind) { return QuestIdGroupKind::Single{std::move(kind)}; }

// One overload per constructor: a constructor without one does not compile.
struct Resolve {
  QuestIdGroupKind operator()(const RefKind::Main& r) const { return referencedSingle(S::Normal{{staged(r)}}); }
  QuestIdGroupKind operator()(const RefKind::Ex& r) const { return referencedSingle(S::Ex{{staged(r)}}); }
  // The one overload that yields a Multi identity. The integer is packed as for Main, so only the
  // wrapping keeps the two apart.
  QuestIdGroupKind operator()(const RefKind::BossBattle& r) const {
    return QuestIdGroupKind::Multi{M::Normal{{staged(r)}}};
  }
  // The daily kinds have a second member for the odds, which event and position cannot supply.
  QuestIdGroupKind operator()(const RefKind::DailyWeekEvent& r) const {
    return referencedSingle(S::DailyWeekEvent{{positioned(r)}, lang::None});
  }
  QuestIdGroupKind operator()(const RefKind::RankingEventSingle& r) const {
    return referencedSingle(S::RankingEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const RefKind::StoryEventSingle& r) const {
    return referencedSingle(S::StoryEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const RefKind::AdventEvent& r) const {
    return referencedSingle(S::AdventEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const RefKind::ChallengeDungeonEvent& r) const {
    return referencedSingle(S::ChallengeDungeonEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const RefKind::DailyExpManaEvent& r) const {
    return referencedSingle(S::DailyExpManaEvent{{positioned(r)}, lang::None});
  }
  QuestIdGroupKind operator()(const RefKind::WorldStoryEvent& r) const {
    return referencedSingle(S::WorldStoryEvent{{positioned(r)}});
  }
  // Event 5, position 1 give 5001 here and for WorldStoryEvent alike; the kind alone separates
  // them.
  QuestIdGroupKind operator()(const RefKind::WorldStoryEventBossBattle& r) const {
    return referencedSingle(S::WorldStoryEventBossBattle{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const RefKind::TowerDungeonEvent& r) const {
    return referencedSingle(S::TowerDungeonEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const RefKind::ExpertSingleEvent& r) const {
    return referencedSingle(S::ExpertSingleEvent{{positioned(r)}});
  }
};

}  // namespace

QuestIdGroupKind QuestReferenceIdKindTools::resolve(const QuestReferenceIdKind& reference) {
  return reference.visit(Resolve{});
}

}  // namespace vavuzav::common::data::quest::id
