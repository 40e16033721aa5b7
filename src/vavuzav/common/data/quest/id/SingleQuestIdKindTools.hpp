#pragma once
// The single-play quest identity: its integer id, its category code, the
// tests by kind, the identity of a category code and id, and the identity
// of an event's quest at a position.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/restore/SkillPreviewBattleValues.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"

namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::id {

struct SingleQuestIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.SingleQuestIdKindTools";
  // The ClientError code of a category code whose identity is not a
  // single-play one.
  static constexpr lang::Int NOT_SINGLE_PLAY = 2202;

  // The first parameter: the quest's id within its kind.
  static lang::Int toInt(const SingleQuestIdKind& kind);
  // The category code (QuestCategory) of the kind; the skill-preview kinds
  // share one, and BossBattle has the co-operative boss battle's.
  static lang::Int resolveCategory(const SingleQuestIdKind& kind);
  static bool isTutorial(const SingleQuestIdKind& kind);
  // The event kinds: AdventEvent to WorldStoryEventBossBattle (indexes 4 to
  // 11), TowerDungeonEvent and ExpertSingleEvent.
  static bool isEvent(const SingleQuestIdKind& kind);
  static bool isRankingEvent(const SingleQuestIdKind& kind);
  // SkillPreview and GachaSkillPreview.
  static bool isSkillPreview(const SingleQuestIdKind& kind);
  // The preview values of a skill preview; none for every other kind.
  static lang::Option<data::battle::restore::SkillPreviewBattleValues> getSkillPreviewValue(const SingleQuestIdKind& kind);
  // AdventEvent, WorldStoryEventBossBattle and BossBattle.
  static bool isSinglePlayBossBattle(const SingleQuestIdKind& kind);

  // The payload of QuestIdGroupKindTools::fromCategoryAndId. A co-op
  // identity (codes 2, 7, 19), and a code that names no quest, raise
  // NOT_SINGLE_PLAY: "category: 2, id: 12 不是单人关卡".
  static SingleQuestIdKind fromCategoryAndId(lang::Int category, lang::Int id);

  // The quest at a position of an event: the single-play kind of the same
  // name with id event x 1000 + position (the daily ones without odds, the
  // advent one in its single-play form).
  static SingleQuestIdKind fromEventAndPosition(const event::EventIdKind& event, lang::Int position);
  static SingleQuestIdKind adventEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind rankingEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind storyEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind dailyWeekEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind challengeDungeonEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind dailyExpManaEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind worldStoryEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind towerDungeonEventQuest(lang::Int eventId, lang::Int position);
  static SingleQuestIdKind expertSingleEventQuest(lang::Int eventId, lang::Int position);

  static constexpr std::string_view DEFAULT_CHAPTER_BGM_PATH = "bgm/common/general_purpose_quest_select";
  // The music of the quest's chapter: a main or ex chapter's own (2340 for
  // a chapter its table lacks); for the advent, ranking, world story (and
  // its boss battles), tower dungeon and expert single quests their event's
  // music, the default where the event's row has none (8601 without the
  // event's row); the default for the other kinds, no table read.
  static std::string getChapterBgmPath(const SingleQuestIdKind& quest, repository::QuestRepository& quests,
                                       repository::EventRepositoryPeek& events);
};

}  // namespace vavuzav::common::data::quest::id
