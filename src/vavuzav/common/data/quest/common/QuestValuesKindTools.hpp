#pragma once
// The payload of a quest from its master row's kind: a story kind gives its
// story values, a battle kind its battle rules with the values unchanged.
// The master rows' kinds put Story first; the tutorial kind puts Battle
// first.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/restore/SkillPreviewBattleValues.hpp"
#include "vavuzav/common/data/quest/common/BattleQuestKind.hpp"
#include "vavuzav/common/data/quest/common/DailyEventQuestKind.hpp"
#include "vavuzav/common/data/quest/common/NormalQuestKind.hpp"
#include "vavuzav/common/data/quest/common/QuestKind.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKind.hpp"
#include "vavuzav/common/data/quest/common/RankingPhaseQuestKind.hpp"
#include "vavuzav/common/data/quest/common/TowerNoClearRankQuestKind.hpp"
#include "vavuzav/common/data/quest/common/TowerQuestKind.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestValues.hpp"
#include "vavuzav/common/data/skill_preview/SkillPreviewQuestKind.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestKind.hpp"

namespace vavuzav::common::data::quest::common {

struct QuestValuesKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestValuesKindTools";
  // The ClientError code of asking a quest's payload for the other kind.
  static constexpr lang::Int NOT_OF_KIND = 2361;

  // Story(v) is Story(v); Battle(v) Battle(Normal(v)); LoseBattle(v)
  // Battle(LoseBattle(v)).
  static QuestValuesKind fromNormalQuestKind(const NormalQuestKind& kind);
  static QuestValuesKind fromTowerQuestKind(const TowerQuestKind& kind);
  static QuestValuesKind fromTowerNoClearRankQuestKind(const TowerNoClearRankQuestKind& kind);
  static QuestValuesKind fromRankingNoClearRankQuestKind(const RankingPhaseQuestKind& kind);
  static QuestValuesKind fromTutorialQuestKind(const tutorial::TutorialQuestKind& kind);
  static QuestValuesKind fromDailyEventQuestKind(const DailyEventQuestKind& kind);
  // Battle(SkillPreview(v, preview, fromGacha)), whatever the preview.
  static QuestValuesKind fromSkillPreviewQuestKind(
      const skill_preview::SkillPreviewQuestKind& kind,
      const lang::Option<data::battle::restore::SkillPreviewBattleValues>& preview, bool fromGacha);

  static QuestKind toQuestKind(const QuestValuesKind& values);
  // Of a story quest: NOT_OF_KIND, "不是战斗关卡 values:" and its text form.
  static BattleQuestKind extractBattleQuestValues(const QuestValuesKind& values);
  // Of a battle quest: NOT_OF_KIND, "不是剧情关卡 values:" and its text form.
  static story::StoryQuestValues extractStoryQuestValues(const QuestValuesKind& values);
};

}  // namespace vavuzav::common::data::quest::common
