/*
 * Answers questions about a single-play quest identity and builds such identities. The tests by
 * kind either check the held constructor directly or read a small record of facts that one visitor
 * returns per kind. Event quests are built by a visitor that hands the event's id and a position
 * to the named factories, which all pack the id through eventQuestId. The music lookup goes the
 * other way: it unpacks the id to find the chapter or event, then asks a repository for the path.
 */
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"

#include <string>
#include <tuple>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using common::QuestCategory;
using S = SingleQuestIdKind;
using E = event::EventIdKind;

// What a kind implies whatever its id, kept in one record so that resolveCategory, isEvent and
// isSinglePlayBossBattle cannot disagree about which kinds exist. The overloads fill it by
// position, so two swapped flags would still compile.
struct SingleFacts {
  QuestCategory category;
  bool event;
  // Independent of event: BossBattle sets this flag alone, RankingEvent sets only event, and
  // AdventEvent sets both.
  bool singlePlayBossBattle;
};

// One overload per constructor: a constructor without one does not compile.
struct SingleFactsOf {
  SingleFacts operator()(const S::Normal&) const { return {QuestCategory::MainQuest, false, false}; }
  SingleFacts operator()(const S::Ex&) const { return {QuestCategory::ExQuest, false, false}; }
  SingleFacts operator()(const S::Character&) const { return {QuestCategory::CharacterQuest, false, false}; }
  SingleFacts operator()(const S::Tutorial&) const { return {QuestCategory::TutorialQuest, false, false}; }
  SingleFacts operator()(const S::AdventEvent&) const { return {QuestCategory::AdventEventQuest, true, true}; }
  SingleFacts operator()(const S::RankingEvent&) const { return {QuestCategory::RankingEventSingleQuest, true, false}; }
  SingleFacts operator()(const S::StoryEvent&) const { return {QuestCategory::StoryEventSingleQuest, true, false}; }
  SingleFacts operator()(const S::DailyWeekEvent&) const { return {QuestCategory::DailyWeekEventQuest, true, false}; }
  SingleFacts operator()(const S::DailyExpManaEvent&) const {
    return {QuestCategory::DailyExpManaEventQuest, true, false};
  }
  SingleFacts operator()(const S::ChallengeDungeonEvent&) const {
    return {QuestCategory::ChallengeDungeonEventQuest, true, false};
  }
  SingleFacts operator()(const S::WorldStoryEvent&) const { return {QuestCategory::WorldStoryEventQuest, true, false}; }
  SingleFacts operator()(const S::WorldStoryEventBossBattle&) const {
    return {QuestCategory::WorldStoryEventBossBattleQuest, true, true};
  }
  SingleFacts operator()(const S::Practice&) const { return {QuestCategory::PracticeQuest, false, false}; }
  SingleFacts operator()(const S::SkillPreview&) const { return {QuestCategory::SkillPreviewQuest, false, false}; }
  // Same category as SkillPreview, so the category code alone cannot tell the two previews apart.
  SingleFacts operator()(const S::GachaSkillPreview&) const { return {QuestCategory::SkillPreviewQuest, false, false}; }
  // A single-play identity under the category of the co-operative boss battle. fromCategoryAndId
  // refuses that code, so this kind does not survive a trip through category and id.
  SingleFacts operator()(const S::BossBattle&) const { return {QuestCategory::BossBattleQuest, false, true}; }
  SingleFacts operator()(const S::TowerDungeonEvent&) const {
    return {QuestCategory::TowerDungeonEventQuest, true, false};
  }
  SingleFacts operator()(const S::ExpertSingleEvent&) const {
    return {QuestCategory::ExpertSingleEventQuest, true, false};
  }
};

SingleFacts singleFactsOf(const S& kind) { return kind.visit(SingleFactsOf{}); }

// The single place where the event factories pack an id; eventOf in getChapterBgmPath relies on
// this layout to get the event back. Event 12, position 7 give 12007.
lang::Int eventQuestId(lang::Int eventId, lang::Int position) {
  return QuestMultipliedIdTools::createWithoutStageNode(eventId, position);
}

// One overload per event kind.
struct EventQuest {
  // Carried by the visitor because the visited event supplies only its own id. No overload builds
  // WorldStoryEventBossBattle: a world story event always gives the ordinary WorldStoryEvent
  // quest.
  lang::Int position;
  S operator()(const E::AdventEvent& e) const { return SingleQuestIdKindTools::adventEventQuest(e.value.value, position); }
  S operator()(const E::RankingEvent& e) const {
    return SingleQuestIdKindTools::rankingEventQuest(e.value.value, position);
  }
  S operator()(const E::StoryEvent& e) const { return SingleQuestIdKindTools::storyEventQuest(e.value.value, position); }
  S operator()(const E::DailyWeekEvent& e) const {
    return SingleQuestIdKindTools::dailyWeekEventQuest(e.value.value, position);
  }
  S operator()(const E::ChallengeDungeonEvent& e) const {
    return SingleQuestIdKindTools::challengeDungeonEventQuest(e.value.value, position);
  }
  S operator()(const E::DailyExpManaEvent& e) const {
    return SingleQuestIdKindTools::dailyExpManaEventQuest(e.value.value, position);
  }
  S operator()(const E::WorldStoryEvent& e) const {
    return SingleQuestIdKindTools::worldStoryEventQuest(e.value.value, position);
  }
  S operator()(const E::TowerDungeonEvent& e) const {
    return SingleQuestIdKindTools::towerDungeonEventQuest(e.value.value, position);
  }
  S operator()(const E::ExpertSingleEvent& e) const {
    return SingleQuestIdKindTools::expertSingleEventQuest(e.value.value, position);
  }
};

}  // namespace

lang::Int SingleQuestIdKindTools::toInt(const SingleQuestIdKind& kind) {
  // Works for every kind because the id is the first member of each, also where odds or preview
  // values follow it. The result is unique only within a kind: AdventEvent and StoryEvent of event
  // 5, position 1 both give 5001, so keep the category beside it.
  return kind.visit([](const auto& c) -> lang::Int { return std::get<0>(c.tie()).value; });
}

lang::Int SingleQuestIdKindTools::resolveCategory(const SingleQuestIdKind& kind) {
  return singleFactsOf(kind).category.value;
}

bool SingleQuestIdKindTools::isTutorial(const SingleQuestIdKind& kind) { return kind.is<S::Tutorial>(); }

bool SingleQuestIdKindTools::isEvent(const SingleQuestIdKind& kind) { return singleFactsOf(kind).event; }

bool SingleQuestIdKindTools::isRankingEvent(const SingleQuestIdKind& kind) { return kind.is<S::RankingEvent>(); }

bool SingleQuestIdKindTools::isSkillPreview(const SingleQuestIdKind& kind) {
  return kind.is<S::SkillPreview>() || kind.is<S::GachaSkillPreview>();
}

// The two preview kinds are separate types, so each needs its own test although both keep the
// values in p1.
lang::Option<data::battle::restore::SkillPreviewBattleValues> SingleQuestIdKindTools::getSkillPreviewValue(
    const SingleQuestIdKind& kind) {
  if (const auto* preview = kind.getIf<S::SkillPreview>()) return preview->p1;
  if (const auto* preview = kind.getIf<S::GachaSkillPreview>()) return preview->p1;
  return lang::None;
}

bool SingleQuestIdKindTools::isSinglePlayBossBattle(const SingleQuestIdKind& kind) {
  return singleFactsOf(kind).singlePlayBossBattle;
}

SingleQuestIdKind SingleQuestIdKindTools::fromCategoryAndId(lang::Int category, lang::Int id) {
  const auto quest = QuestIdGroupKindTools::fromCategoryAndId(category, id);
  // Two tests, as there are two ways to fail: the code may name no quest at all, or name one whose
  // group is not Single. Both fall through to the same error, whose text gives the category and id
  // that were asked for.
  if (const auto* single = quest.getIf()) {
    if (const auto* payload = single->getIf<QuestIdGroupKind::Single>()) return payload->value;
  }
  throw error::ClientError(NOT_SINGLE_PLAY, "category: " + lang::intToText(category) + ", id: " +
                                                lang::intToText(id) + " 不是单人关卡");
}

// Picks the factory by the kind of event: RankingEvent 12 at position 7 becomes the RankingEvent
// quest 12007. A new event kind needs an overload in EventQuest before this compiles.
SingleQuestIdKind SingleQuestIdKindTools::fromEventAndPosition(const event::EventIdKind& event, lang::Int position) {
  return event.visit(EventQuest{position});
}

SingleQuestIdKind SingleQuestIdKindTools::adventEventQuest(lang::Int eventId, lang::Int position) {
  return S::AdventEvent{{eventQuestId(eventId, position)}};
}
SingleQuestIdKind SingleQuestIdKindTools::rankingEventQuest(lang::Int eventId, lang::Int position) {
  return S::RankingEvent{{eventQuestId(eventId, position)}};
}
SingleQuestIdKind SingleQuestIdKindTools::storyEventQuest(lang::Int eventId, lang::Int position) {
  return S::StoryEvent{{eventQuestId(eventId, position)}};
}
// The odds stay None here, as event and position say nothing about them; a caller that needs them
// must set them itself.
SingleQuestIdKind SingleQuestIdKindTools::dailyWeekEventQuest(lang::Int eventId, lang::Int position) {
  return S::DailyWeekEvent{{eventQuestId(eventId, position)}, lang::None};
}
SingleQuestIdKind SingleQuestIdKindTools::challengeDungeonEventQuest(lang::Int eventId, lang::Int position) {
  return S::ChallengeDungeonEvent{{eventQuestId(eventId, position)}};
}
SingleQuestIdKind SingleQuestIdKindTools::dailyExpManaEventQuest(lang::Int eventId, lang::Int position) {
  return S::DailyExpManaEvent{{eventQuestId(eventId, position)}, lang::None};
}
SingleQuestIdKind SingleQuestIdKindTools::worldStoryEventQuest(lang::Int eventId, lang::Int position) {
  return S::WorldStoryEvent{{eventQuestId(eventId, position)}};
}
SingleQuestIdKind SingleQuestIdKindTools::towerDungeonEventQuest(lang::Int eventId, lang::Int position) {
  return S::TowerDungeonEvent{{eventQuestId(eventId, position)}};
}
SingleQuestIdKind SingleQuestIdKindTools::expertSingleEventQuest(lang::Int eventId, lang::Int position) {
  return S::ExpertSingleEvent{{eventQuestId(eventId, position)}};
}

// Works in three steps: main and ex chapters return at once, the event kinds with music of their
// own are mapped to an event identity, and whatever is left gets the default path.
std::string SingleQuestIdKindTools::getChapterBgmPath(const SingleQuestIdKind& quest,
                                                      repository::QuestRepository& quests,
                                                      repository::EventRepositoryPeek& events) {
  using S = SingleQuestIdKind;
  // For ids packed with a stage node: 3002005 gives chapter 3. leadingPart would drop only the
  // quest number and give 3002, which is no chapter.
  const auto chapterOf = [](lang::Int id) { return QuestMultipliedIdTools::splitWithStageNode(id).first; };
  if (const auto* m = quest.getIf<S::Normal>()) return quests.getMainChapter(chapterOf(m->value.value))->get_bgmPath();
  if (const auto* e = quest.getIf<S::Ex>()) return quests.getExChapter(chapterOf(e->value.value))->get_bgmPath();
  // The event's own music where its row has one; a world story row always
  // has one, which its boss battles play too.
  using E = event::EventIdKind;
  // For ids packed without a stage node: 12007 gives event 12.
  const auto eventOf = [](lang::Int id) { return QuestMultipliedIdTools::leadingPart(id); };
  // A quest holds one kind, so at most one of the tests below sets this. Story, daily and
  // challenge events have no test and leave it None, as do kinds that belong to no event, so their
  // music is the default.
  lang::Option<E> event;
  if (const auto* q = quest.getIf<S::AdventEvent>()) event = lang::Some(E(E::AdventEvent{{eventOf(q->value.value)}}));
  if (const auto* q = quest.getIf<S::RankingEvent>()) event = lang::Some(E(E::RankingEvent{{eventOf(q->value.value)}}));
  if (const auto* q = quest.getIf<S::WorldStoryEvent>()) {
    event = lang::Some(E(E::WorldStoryEvent{{eventOf(q->value.value)}}));
  }
  // Boss battle ids are packed from the world story event's own id, so 5001 leads to
  // WorldStoryEvent 5, the same row its ordinary quests use. There is no separate boss battle
  // event kind to look up.
  if (const auto* q = quest.getIf<S::WorldStoryEventBossBattle>()) {
    event = lang::Some(E(E::WorldStoryEvent{{eventOf(q->value.value)}}));
  }
  if (const auto* q = quest.getIf<S::TowerDungeonEvent>()) {
    event = lang::Some(E(E::TowerDungeonEvent{{eventOf(q->value.value)}}));
  }
  if (const auto* q = quest.getIf<S::ExpertSingleEvent>()) {
    event = lang::Some(E(E::ExpertSingleEvent{{eventOf(q->value.value)}}));
  }
  if (event.isSome()) {
    const auto bgm = events.getEventBgmPath(event.get());
    // An event without a path of its own falls through to the default below.
    if (bgm.isSome()) return bgm.get();
  }
  return std::string(DEFAULT_CHAPTER_BGM_PATH);
}

}  // namespace vavuzav::common::data::quest::id
