#pragma once
// A quest identity of either group: its integer id, the conversions
// between the groups, the tests by kind, the identity of a category code
// and id, the builders from an id, and the two ways of telling quests
// apart.
//
// equals and toQuestKey go by category code and id alone: the single-play
// and co-op forms of one boss battle are one quest, and the optional second
// parameters (drawn odds, preview values) take no part. toKey, the text
// key of the stored per-quest settings, also tells the two groups apart
// ("s2_x" against "m2_x"). The identity's own == compares it whole and is
// neither.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestKey.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestIdGroupKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestIdGroupKindTools";

  // The first parameter of the inner kind.
  static lang::Int toAnyQuestId(const QuestIdGroupKind& id);
  // A single-play identity's payload; a co-op one in its single-play form
  // (Normal as BossBattle, the other two by the same name).
  static SingleQuestIdKind toSingleQuestIdKind(const QuestIdGroupKind& id);
  // A co-op identity's payload; every single-play identity raises
  // MultiQuestIdKindTools::NOT_MULTI_PLAY, "不是多人关卡。关卡ID类别: " and
  // the identity's text form.
  static MultiQuestIdKind toMultiQuestIdKind(const QuestIdGroupKind& id);
  // Single AdventEvent, WorldStoryEventBossBattle and BossBattle; never a
  // co-op identity.
  static bool isSinglePlayBossBattle(const QuestIdGroupKind& id);
  static QuestGroupKind toGroupKind(const QuestIdGroupKind& id);
  static bool isEvent(const QuestIdGroupKind& id);
  // Single RankingEvent only.
  static bool isRankingEvent(const QuestIdGroupKind& id);

  static QuestKey toQuestKey(const QuestIdGroupKind& id);
  static bool equals(const QuestIdGroupKind& a, const QuestIdGroupKind& b);
  // "s" or "m", the category code, "_", the id: "s15_12".
  static std::string toKey(const QuestIdGroupKind& id);

  // The identity of a category code and id; where two kinds share a code,
  // the co-op one (2, 7, 19) and SkillPreview (16), always without the
  // optional second parameter. A code that names no quest gives none.
  static lang::Option<QuestIdGroupKind> fromCategoryAndId(lang::Int category, lang::Int id);

  // Builders from an id, passed around as function values.
  static QuestIdGroupKind fromMain(lang::Int id);
  static QuestIdGroupKind fromEx(lang::Int id);
  static QuestIdGroupKind fromDailyWeekEvent(lang::Int id);
  static QuestIdGroupKind fromDailyExpManaEvent(lang::Int id);
  static QuestIdGroupKind fromRankingEventSingle(lang::Int id);
  static QuestIdGroupKind fromAdventEventSingle(lang::Int id);
  static QuestIdGroupKind fromStoryEvent(lang::Int id);
  static QuestIdGroupKind fromChallengeDungeonEvent(lang::Int id);
  static QuestIdGroupKind fromWorldStoryEvent(lang::Int id);
  static QuestIdGroupKind fromMultiNormal(lang::Int id);
  static QuestIdGroupKind fromWorldStoryEventBossBattle(lang::Int id);
  static QuestIdGroupKind fromPractice(lang::Int id);
  static QuestIdGroupKind fromTowerDungeonEvent(lang::Int id);
  static QuestIdGroupKind fromExpertSingleEvent(lang::Int id);
};

}  // namespace vavuzav::common::data::quest::id
