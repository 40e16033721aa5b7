/*
 * Decides which quests a range covers, either by testing one quest (containsQuest) or by listing
 * the covered ones from the repositories (getQuestIds). Both branch on the range's kind, then
 * split the composite id and compare its parts with the range's filters through the same helpers,
 * so a filter means the same in both. An absent range or filter places no restriction. A new range
 * kind needs a branch in each of the two functions: without one the test answers false and the
 * listing comes back empty.
 */
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"

#include <algorithm>

#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using R = QuestRangeReferenceIdKind;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;
using Ints = std::vector<lang::Int>;

// No list accepts any value, but a list that is present and empty accepts none.
bool accepts(const lang::Option<Ints>& list, lang::Int value) {
  return list.isNone() || std::ranges::find(list.get(), value) != list.get().end();
}

template <class C>
bool isSingle(const QuestIdGroupKind& quest) {
  // The group has to be settled first, because the inner kind can only be asked of the payload of
  // its own group.
  const auto* single = quest.getIf<QuestIdGroupKind::Single>();
  return single != nullptr && single->value.is<C>();
}
template <class C>
bool isMulti(const QuestIdGroupKind& quest) {
  const auto* multi = quest.getIf<QuestIdGroupKind::Multi>();
  return multi != nullptr && multi->value.is<C>();
}

// Takes any range with chapters, stages and questNumbers. Id 1002003 splits into chapter 1, stage
// 2, quest 3, so it passes chapters [1] with no stages and questNumbers [3], and fails as soon as
// stages is [1].
bool chapterQuestIn(const auto& range, lang::Int id) {
  const auto parts = QuestMultipliedIdTools::splitWithStageNode(id);
  return QuestRangeReferenceIdKindTools::isMatchChapterQuest(range.chapters, range.stages, range.questNumbers,
                                                             parts.first, parts.second, parts.third);
}
// The counterpart for ranges with event and positions: id 12003 is position 3 of event 12.
bool eventQuestIn(const auto& range, lang::Int id) {
  const auto parts = QuestMultipliedIdTools::splitWithoutStageNode(id);
  return QuestRangeReferenceIdKindTools::isMatchEventQuest(range.event, range.positions, parts.first, parts.second);
}

// The kept ids of a source list, each made an identity by the kind's builder.
template <class Keep, class Build>
void keep(std::vector<QuestIdGroupKind>& out, const Ints& source, Keep&& passes, Build&& build) {
  // Ids are appended in source order, repeats included, and out is not cleared, so successive
  // calls build up one list. The filter sees the bare id before an identity is made of it.
  for (const lang::Int id : source) {
    if (passes(id)) out.push_back(build(id));
  }
}

}  // namespace

// The three filters are independent: stages [2] without chapters matches stage 2 of any chapter.
bool QuestRangeReferenceIdKindTools::isMatchChapterQuest(const lang::Option<Ints>& chapters,
                                                         const lang::Option<Ints>& stages,
                                                         const lang::Option<Ints>& questNumbers, lang::Int chapter,
                                                         lang::Int stage, lang::Int questNumber) {
  return accepts(chapters, chapter) && accepts(stages, stage) && accepts(questNumbers, questNumber);
}

// The event is a single optional value, not a list. Without it, positions [1] matches the first
// position of any event.
bool QuestRangeReferenceIdKindTools::isMatchEventQuest(const lang::Option<lang::Int>& event,
                                                       const lang::Option<Ints>& positions, lang::Int eventId,
                                                       lang::Int position) {
  return (event.isNone() || event.get() == eventId) && accepts(positions, position);
}

// Compares whole ids without splitting them. An empty span matches nothing, so callers deal with
// the "no list" case before calling.
bool QuestRangeReferenceIdKindTools::hasPracticeQuestId(std::span<const lang::Int> ids, lang::Int id) {
  return std::ranges::find(ids, id) != ids.end();
}

bool QuestRangeReferenceIdKindTools::containsQuest(const lang::Option<QuestRangeReferenceIdKind>& range,
                                                   const QuestIdGroupKind& quest) {
  // No range covers any quest at all, including kinds such as Tutorial and Character that none of
  // the branches below tests for.
  if (range.isNone()) return true;
  const lang::Int id = QuestIdGroupKindTools::toAnyQuestId(quest);
  // The form test guards the id test, since ids are unique only together with their kind: 12003
  // may be a story event quest and a ranking event quest alike. When the form is wrong the id is
  // not even split.
  const auto chapter = [&](const auto& r, bool form) { return form && chapterQuestIn(r, id); };
  const auto event = [&](const auto& r, bool form) { return form && eventQuestIn(r, id); };
  const R& r = range.get();
  if (const auto* p = r.getIf<R::Main>()) return chapter(*p, isSingle<S::Normal>(quest));
  if (const auto* p = r.getIf<R::Ex>()) return chapter(*p, isSingle<S::Ex>(quest));
  if (const auto* p = r.getIf<R::BossBattle>()) {
    // Both forms of a boss battle count, so playing alone or in co-op makes no difference to this
    // range; the advent range below does the same.
    return chapter(*p, isSingle<S::BossBattle>(quest) || isMulti<M::Normal>(quest));
  }
  if (const auto* p = r.getIf<R::DailyWeekEvent>()) return event(*p, isSingle<S::DailyWeekEvent>(quest));
  if (const auto* p = r.getIf<R::DailyExpManaEvent>()) return event(*p, isSingle<S::DailyExpManaEvent>(quest));
  if (const auto* p = r.getIf<R::AdventEvent>()) {
    return event(*p, isSingle<S::AdventEvent>(quest) || isMulti<M::AdventEvent>(quest));
  }
  if (const auto* p = r.getIf<R::StoryEventSingle>()) return event(*p, isSingle<S::StoryEvent>(quest));
  if (const auto* p = r.getIf<R::ChallengeDungeonEvent>()) {
    return event(*p, isSingle<S::ChallengeDungeonEvent>(quest));
  }
  if (const auto* p = r.getIf<R::RankingEventSingle>()) return event(*p, isSingle<S::RankingEvent>(quest));
  if (const auto* p = r.getIf<R::WorldStoryEvent>()) return event(*p, isSingle<S::WorldStoryEvent>(quest));
  if (const auto* p = r.getIf<R::WorldStoryEventBossBattle>()) {
    return event(*p, isMulti<M::WorldStoryEventBossBattle>(quest));
  }
  if (const auto* p = r.getIf<R::Practice>()) {
    // Practice ids are matched whole, as this range has a list of ids in place of events and
    // positions.
    return isSingle<S::Practice>(quest) && (p->ids.isNone() || hasPracticeQuestId(p->ids.get(), id));
  }
  // This kind is tested by quest kind alone: any quest of the four kinds is covered, whatever its
  // event or position.
  if (r.is<R::DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent>()) {
    return isSingle<S::DailyWeekEvent>(quest) || isSingle<S::DailyExpManaEvent>(quest) ||
           isSingle<S::ChallengeDungeonEvent>(quest) || isSingle<S::TowerDungeonEvent>(quest);
  }
  if (const auto* p = r.getIf<R::TowerDungeonEvent>()) return event(*p, isSingle<S::TowerDungeonEvent>(quest));
  if (const auto* p = r.getIf<R::ExpertSingleEvent>()) return event(*p, isSingle<S::ExpertSingleEvent>(quest));
  return false;
}

// Lists the covered quests as identities, in the order the repositories give their ids. Each boss
// or advent quest is listed in one form only, so look up the other form with
// QuestIdGroupKindTools::equals, not ==.
std::vector<QuestIdGroupKind> QuestRangeReferenceIdKindTools::getQuestIds(
    const lang::Option<QuestRangeReferenceIdKind>& range, repository::QuestRepository& quests,
    repository::EventRepositoryPeek& events) {
  using T = QuestIdGroupKindTools;
  std::vector<QuestIdGroupKind> out;
  const auto all = [](lang::Int) { return true; };
  // Without a range the sources are joined one after another. Tutorial, Character and SkillPreview
  // quests are not among them, although containsQuest accepts those when there is no range.
  if (range.isNone()) {
    // Challenge dungeons come before the story and ranking events here,
    // unlike the declared order of the range kinds.
    keep(out, quests.get_mainQuestIds(), all, T::fromMain);
    keep(out, quests.get_exQuestIds(), all, T::fromEx);
    // Boss battles are listed in co-op form, while the advent quests further down are listed in
    // single-play form.
    keep(out, quests.get_bossBattleQuestIds(), all, T::fromMultiNormal);
    keep(out, events.getAllDailyWeekEventQuestIds(), all, T::fromDailyWeekEvent);
    keep(out, events.getAllDailyExpManaEventQuestIds(), all, T::fromDailyExpManaEvent);
    keep(out, events.getAllAdventEventQuestIds(), all, T::fromAdventEventSingle);
    keep(out, events.getAllChallengeDungeonEventQuestIds(), all, T::fromChallengeDungeonEvent);
    keep(out, events.getAllStoryEventQuestIds(), all, T::fromStoryEvent);
    keep(out, events.getAllSingleRankingEventQuestIds(), all, T::fromRankingEventSingle);
    keep(out, events.getAllWorldStoryEventQuestIds(), all, T::fromWorldStoryEvent);
    keep(out, events.getAllWorldStoryEventBossBattleQuestIds(), all, T::fromWorldStoryEventBossBattle);
    keep(out, quests.get_practiveQuestIds(), all, T::fromPractice);
    keep(out, events.getAllTowerDungeonEventQuestIds(), all, T::fromTowerDungeonEvent);
    keep(out, events.getAllExpertSingleEventQuestIds(), all, T::fromExpertSingleEvent);
    return out;
  }
  const R& r = range.get();
  // Each of these two makes a filter for keep out of a range's payload. The filter holds a
  // reference to that payload, not a copy, so it must not outlive range; keep finishes with it
  // before returning.
  const auto chapter = [](const auto& p) { return [&p](lang::Int id) { return chapterQuestIn(p, id); }; };
  const auto event = [](const auto& p) { return [&p](lang::Int id) { return eventQuestIn(p, id); }; };
  if (const auto* p = r.getIf<R::Main>()) {
    keep(out, quests.get_mainQuestIds(), chapter(*p), T::fromMain);
    return out;
  }
  if (const auto* p = r.getIf<R::Ex>()) {
    keep(out, quests.get_exQuestIds(), chapter(*p), T::fromEx);
    return out;
  }
  if (const auto* p = r.getIf<R::BossBattle>()) {
    keep(out, quests.get_bossBattleQuestIds(), chapter(*p), T::fromMultiNormal);
    return out;
  }
  if (const auto* p = r.getIf<R::DailyWeekEvent>()) {
    keep(out, events.getAllDailyWeekEventQuestIds(), event(*p), T::fromDailyWeekEvent);
    return out;
  }
  if (const auto* p = r.getIf<R::DailyExpManaEvent>()) {
    keep(out, events.getAllDailyExpManaEventQuestIds(), event(*p), T::fromDailyExpManaEvent);
    return out;
  }
  if (const auto* p = r.getIf<R::AdventEvent>()) {
    // Only single-play identities come out, though containsQuest accepts the co-op form for this
    // range too.
    keep(out, events.getAllAdventEventQuestIds(), event(*p), T::fromAdventEventSingle);
    return out;
  }
  if (const auto* p = r.getIf<R::StoryEventSingle>()) {
    keep(out, events.getAllStoryEventQuestIds(), event(*p), T::fromStoryEvent);
    return out;
  }
  if (const auto* p = r.getIf<R::ChallengeDungeonEvent>()) {
    keep(out, events.getAllChallengeDungeonEventQuestIds(), event(*p), T::fromChallengeDungeonEvent);
    return out;
  }
  if (const auto* p = r.getIf<R::RankingEventSingle>()) {
    keep(out, events.getAllSingleRankingEventQuestIds(), event(*p), T::fromRankingEventSingle);
    return out;
  }
  if (const auto* p = r.getIf<R::WorldStoryEvent>()) {
    keep(out, events.getAllWorldStoryEventQuestIds(), event(*p), T::fromWorldStoryEvent);
    return out;
  }
  if (const auto* p = r.getIf<R::WorldStoryEventBossBattle>()) {
    keep(out, events.getAllWorldStoryEventBossBattleQuestIds(), event(*p), T::fromWorldStoryEventBossBattle);
    return out;
  }
  if (const auto* p = r.getIf<R::Practice>()) {
    // The same rule as in containsQuest: no list keeps all practice quests, an empty list keeps
    // none.
    keep(
        out, quests.get_practiveQuestIds(),
        [p](lang::Int id) { return p->ids.isNone() || hasPracticeQuestId(p->ids.get(), id); }, T::fromPractice);
    return out;
  }
  if (r.is<R::DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent>()) {
    // This range can be tested with containsQuest but not listed, so a caller that lists ranges of
    // any kind must be ready for this error.
    throw error::ClientError(
        UNLISTABLE_RANGE,
        "未执行从DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent到QuestId的转换");
    return out;
  }
  if (const auto* p = r.getIf<R::TowerDungeonEvent>()) {
    keep(out, events.getAllTowerDungeonEventQuestIds(), event(*p), T::fromTowerDungeonEvent);
    return out;
  }
  if (const auto* p = r.getIf<R::ExpertSingleEvent>()) {
    keep(out, events.getAllExpertSingleEventQuestIds(), event(*p), T::fromExpertSingleEvent);
  }
  // Also reached with an empty list when no quest passes the expert event filter or the range kind
  // has no branch above.
  return out;
}

}  // namespace vavuzav::common::data::quest::id
