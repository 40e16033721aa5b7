/*
 * Converts, tests and builds quest identities that belong to either the single-play or the co-op
 * group. Most questions are settled by looking at the group first and handing the inner kind to
 * SingleQuestIdKindTools or MultiQuestIdKindTools. Comparison rests on toQuestKey, which reduces
 * an identity to category code and id; equals compares two such keys and toKey writes one out
 * behind a group letter. In the other direction, fromCategoryAndId and the builders wrap a bare
 * integer without checking that a quest of that id exists.
 */
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/common/QuestTextForm.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using G = QuestIdGroupKind;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;

G single(S kind) { return G::Single{std::move(kind)}; }
G multi(M kind) { return G::Multi{std::move(kind)}; }

}  // namespace

// Whatever is not Single is read as Multi, here and in isEvent, so a third group would need its
// own branch in both.
lang::Int QuestIdGroupKindTools::toAnyQuestId(const QuestIdGroupKind& id) {
  if (const auto* s = id.getIf<G::Single>()) return SingleQuestIdKindTools::toInt(s->value);
  return MultiQuestIdKindTools::toInt(id.as<G::Multi>().value);
}

// The id carries over unchanged: co-op Normal 5 becomes BossBattle 5. The last line takes any
// remaining co-op kind for WorldStoryEventBossBattle, so a new co-op kind needs its own test
// before it.
SingleQuestIdKind QuestIdGroupKindTools::toSingleQuestIdKind(const QuestIdGroupKind& id) {
  if (const auto* s = id.getIf<G::Single>()) return s->value;
  const auto& m = id.as<G::Multi>().value;
  if (const auto* normal = m.getIf<M::Normal>()) return S::BossBattle{normal->value};
  if (const auto* advent = m.getIf<M::AdventEvent>()) return S::AdventEvent{advent->value};
  return S::WorldStoryEventBossBattle{m.as<M::WorldStoryEventBossBattle>().value};
}

// Not the reverse of toSingleQuestIdKind: a single-play AdventEvent raises the error too, although
// a co-op kind of that name exists.
MultiQuestIdKind QuestIdGroupKindTools::toMultiQuestIdKind(const QuestIdGroupKind& id) {
  if (const auto* m = id.getIf<G::Multi>()) return m->value;
  throw error::ClientError(MultiQuestIdKindTools::NOT_MULTI_PLAY, "不是多人关卡。关卡ID类别: " + common::QuestTextForm::of(id));
}

bool QuestIdGroupKindTools::isSinglePlayBossBattle(const QuestIdGroupKind& id) {
  const auto* s = id.getIf<G::Single>();
  return s != nullptr && SingleQuestIdKindTools::isSinglePlayBossBattle(s->value);
}

QuestGroupKind QuestIdGroupKindTools::toGroupKind(const QuestIdGroupKind& id) {
  return id.is<G::Single>() ? QuestGroupKind::Single : QuestGroupKind::Multi;
}

bool QuestIdGroupKindTools::isEvent(const QuestIdGroupKind& id) {
  if (const auto* s = id.getIf<G::Single>()) return SingleQuestIdKindTools::isEvent(s->value);
  return MultiQuestIdKindTools::isEvent(id.as<G::Multi>().value);
}

bool QuestIdGroupKindTools::isRankingEvent(const QuestIdGroupKind& id) {
  const auto* s = id.getIf<G::Single>();
  return s != nullptr && SingleQuestIdKindTools::isRankingEvent(s->value);
}

// Single BossBattle 5 and co-op Normal 5 both give the key (2, 5), which is why equals holds for
// them.
QuestKey QuestIdGroupKindTools::toQuestKey(const QuestIdGroupKind& id) {
  return {common::QuestCategoryTools::fromQuestIdGroupKind(id), toAnyQuestId(id)};
}

bool QuestIdGroupKindTools::equals(const QuestIdGroupKind& a, const QuestIdGroupKind& b) {
  return toQuestKey(a) == toQuestKey(b);
}

std::string QuestIdGroupKindTools::toKey(const QuestIdGroupKind& id) {
  const QuestKey key = toQuestKey(id);
  // The parentheses matter: + binds tighter than ?:, so without them every single-play identity
  // would get the bare key "s".
  return (id.is<G::Single>() ? "s" : "m") + lang::intToText(key.category) + "_" + lang::intToText(key.id);
}

// Going through a key and back can change the form: single-play AdventEvent 12 has the key (7,
// 12), which comes back as the co-op AdventEvent 12. The two are the same quest by equals but not
// by ==. Codes without a case, such as 0, 5, 8, 12 and 17, give none.
lang::Option<QuestIdGroupKind> QuestIdGroupKindTools::fromCategoryAndId(lang::Int category, lang::Int id) {
  switch (category) {
    case 1: return lang::Some(single(S::Normal{{id}}));
    case 2: return lang::Some(multi(M::Normal{{id}}));
    case 3: return lang::Some(single(S::Character{{id}}));
    case 4: return lang::Some(single(S::Ex{{id}}));
    // The inner braces build the id and None fills the second parameter, so drawn odds are lost
    // when an identity is rebuilt from its code.
    case 6: return lang::Some(single(S::DailyWeekEvent{{id}, lang::None}));
    case 7: return lang::Some(multi(M::AdventEvent{{id}}));
    case 9: return lang::Some(single(S::Tutorial{{id}}));
    case 10: return lang::Some(single(S::StoryEvent{{id}}));
    case 11: return lang::Some(single(S::RankingEvent{{id}}));
    case 13: return lang::Some(single(S::ChallengeDungeonEvent{{id}}));
    case 14: return lang::Some(single(S::DailyExpManaEvent{{id}, lang::None}));
    case 15: return lang::Some(single(S::Practice{{id}}));
    case 16: return lang::Some(single(S::SkillPreview{{id}, lang::None}));
    case 18: return lang::Some(single(S::WorldStoryEvent{{id}}));
    case 19: return lang::Some(multi(M::WorldStoryEventBossBattle{{id}}));
    case 20: return lang::Some(single(S::TowerDungeonEvent{{id}}));
    case 21: return lang::Some(single(S::ExpertSingleEvent{{id}}));
    default: return lang::None;
  }
}

// QuestRangeReferenceIdKindTools hands these builders to its listing helper, which calls them with
// one id; they need to stay callable that way.
QuestIdGroupKind QuestIdGroupKindTools::fromMain(lang::Int id) { return single(S::Normal{{id}}); }
QuestIdGroupKind QuestIdGroupKindTools::fromEx(lang::Int id) { return single(S::Ex{{id}}); }
QuestIdGroupKind QuestIdGroupKindTools::fromDailyWeekEvent(lang::Int id) {
  return single(S::DailyWeekEvent{{id}, lang::None});
}
QuestIdGroupKind QuestIdGroupKindTools::fromDailyExpManaEvent(lang::Int id) {
  return single(S::DailyExpManaEvent{{id}, lang::None});
}
QuestIdGroupKind QuestIdGroupKindTools::fromRankingEventSingle(lang::Int id) { return single(S::RankingEvent{{id}}); }
// Builds the single-play form, whereas fromCategoryAndId(7, id) builds the co-op one.
QuestIdGroupKind QuestIdGroupKindTools::fromAdventEventSingle(lang::Int id) { return single(S::AdventEvent{{id}}); }
QuestIdGroupKind QuestIdGroupKindTools::fromStoryEvent(lang::Int id) { return single(S::StoryEvent{{id}}); }
QuestIdGroupKind QuestIdGroupKindTools::fromChallengeDungeonEvent(lang::Int id) {
  return single(S::ChallengeDungeonEvent{{id}});
}
QuestIdGroupKind QuestIdGroupKindTools::fromWorldStoryEvent(lang::Int id) { return single(S::WorldStoryEvent{{id}}); }
// The co-op form of a boss battle; none of these builders makes the single-play BossBattle.
QuestIdGroupKind QuestIdGroupKindTools::fromMultiNormal(lang::Int id) { return multi(M::Normal{{id}}); }
QuestIdGroupKind QuestIdGroupKindTools::fromWorldStoryEventBossBattle(lang::Int id) {
  return multi(M::WorldStoryEventBossBattle{{id}});
}
QuestIdGroupKind QuestIdGroupKindTools::fromPractice(lang::Int id) { return single(S::Practice{{id}}); }
QuestIdGroupKind QuestIdGroupKindTools::fromTowerDungeonEvent(lang::Int id) {
  return single(S::TowerDungeonEvent{{id}});
}
QuestIdGroupKind QuestIdGroupKindTools::fromExpertSingleEvent(lang::Int id) {
  return single(S::ExpertSingleEvent{{id}});
}

}  // namespace vavuzav::common::data::quest::id
