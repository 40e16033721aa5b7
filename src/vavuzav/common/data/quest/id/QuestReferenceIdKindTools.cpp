#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"

#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using R = QuestReferenceIdKind;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;

template <class C>
lang::Int staged(const C& r) {
  return QuestMultipliedIdTools::createWithStageNode(r.chapter, r.stage, r.quest);
}
template <class C>
lang::Int positioned(const C& r) {
  return QuestMultipliedIdTools::createWithoutStageNode(r.event, r.position);
}
QuestIdGroupKind single(S kind) { return QuestIdGroupKind::Single{std::move(kind)}; }

// One overload per constructor: a constructor without one does not compile.
struct Resolve {
  QuestIdGroupKind operator()(const R::Main& r) const { return single(S::Normal{{staged(r)}}); }
  QuestIdGroupKind operator()(const R::Ex& r) const { return single(S::Ex{{staged(r)}}); }
  QuestIdGroupKind operator()(const R::BossBattle& r) const { return QuestIdGroupKind::Multi{M::Normal{{staged(r)}}}; }
  QuestIdGroupKind operator()(const R::DailyWeekEvent& r) const {
    return single(S::DailyWeekEvent{{positioned(r)}, lang::None});
  }
  QuestIdGroupKind operator()(const R::RankingEventSingle& r) const { return single(S::RankingEvent{{positioned(r)}}); }
  QuestIdGroupKind operator()(const R::StoryEventSingle& r) const { return single(S::StoryEvent{{positioned(r)}}); }
  QuestIdGroupKind operator()(const R::AdventEvent& r) const { return single(S::AdventEvent{{positioned(r)}}); }
  QuestIdGroupKind operator()(const R::ChallengeDungeonEvent& r) const {
    return single(S::ChallengeDungeonEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const R::DailyExpManaEvent& r) const {
    return single(S::DailyExpManaEvent{{positioned(r)}, lang::None});
  }
  QuestIdGroupKind operator()(const R::WorldStoryEvent& r) const { return single(S::WorldStoryEvent{{positioned(r)}}); }
  QuestIdGroupKind operator()(const R::WorldStoryEventBossBattle& r) const {
    return single(S::WorldStoryEventBossBattle{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const R::TowerDungeonEvent& r) const {
    return single(S::TowerDungeonEvent{{positioned(r)}});
  }
  QuestIdGroupKind operator()(const R::ExpertSingleEvent& r) const {
    return single(S::ExpertSingleEvent{{positioned(r)}});
  }
};

}  // namespace

QuestIdGroupKind QuestReferenceIdKindTools::resolve(const QuestReferenceIdKind& reference) {
  return reference.visit(Resolve{});
}

}  // namespace vavuzav::common::data::quest::id
