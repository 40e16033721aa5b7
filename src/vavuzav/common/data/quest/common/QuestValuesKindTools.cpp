/*
 * Brings the row kinds of the different quest sources into one QuestValuesKind, which is either a
 * story or a battle wrapping a BattleQuestKind. The from functions do the wrapping, toQuestKind
 * reduces the result to story or battle, and the extract functions take the payload out again or
 * throw. OrdinaryQuestBase calls toQuestKind while it initialises its base.
 */
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestTextForm.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::common {

namespace {

using V = QuestValuesKind;
using B = BattleQuestKind;

V asBattle(B kind) { return V::Battle{std::move(kind)}; }

// Every row kind with a story first and a battle second.
template <class Kind, class MakeBattle>
V storyOrBattle(const Kind& kind, MakeBattle makeBattle) {
  if (const auto* story = kind.template getIf<typename Kind::Story>()) return V::Story{story->value};
  // Reached only when the story test failed, so a kind with a third alternative must have that one
  // handled before it comes here.
  return asBattle(makeBattle(kind.template as<typename Kind::Battle>().value));
}

}  // namespace

QuestValuesKind QuestValuesKindTools::fromNormalQuestKind(const NormalQuestKind& kind) {
  // LoseBattle has to be taken out first, since storyOrBattle would ask for Battle on anything
  // that is not a story.
  if (const auto* lose = kind.getIf<NormalQuestKind::LoseBattle>()) return asBattle(B::LoseBattle{lose->value});
  return storyOrBattle(kind, [](const auto& v) { return B::Normal{v}; });
}

QuestValuesKind QuestValuesKindTools::fromTowerQuestKind(const TowerQuestKind& kind) {
  return storyOrBattle(kind, [](const auto& v) { return B::Tower{v}; });
}

QuestValuesKind QuestValuesKindTools::fromTowerNoClearRankQuestKind(const TowerNoClearRankQuestKind& kind) {
  return storyOrBattle(kind, [](const auto& v) { return B::TowerNoClearRank{v}; });
}

QuestValuesKind QuestValuesKindTools::fromRankingNoClearRankQuestKind(const RankingPhaseQuestKind& kind) {
  return storyOrBattle(kind, [](const auto& v) { return B::Ranking{v}; });
}

QuestValuesKind QuestValuesKindTools::fromTutorialQuestKind(const tutorial::TutorialQuestKind& kind) {
  return storyOrBattle(kind, [](const auto& v) { return B::Tutorial{v}; });
}

QuestValuesKind QuestValuesKindTools::fromDailyEventQuestKind(const DailyEventQuestKind& kind) {
  // The battle side carries two values, while storyOrBattle passes on just one, so the branches
  // are written out here.
  if (const auto* story = kind.getIf<DailyEventQuestKind::Story>()) return V::Story{story->value};
  const auto& daily = kind.as<DailyEventQuestKind::Battle>();
  return asBattle(B::DailyEvent{daily.p0, daily.p1});
}

QuestValuesKind QuestValuesKindTools::fromSkillPreviewQuestKind(
    const skill_preview::SkillPreviewQuestKind& kind,
    const lang::Option<data::battle::restore::SkillPreviewBattleValues>& preview, bool fromGacha) {
  // There is no story branch: the kind is asked for its Battle directly, and the preview values
  // and the gacha flag travel along unchanged.
  return asBattle(B::SkillPreview{kind.as<skill_preview::SkillPreviewQuestKind::Battle>().value, preview, fromGacha});
}

QuestKind QuestValuesKindTools::toQuestKind(const QuestValuesKind& values) {
  // Anything that is not a story counts as a battle, without a further test.
  return values.is<V::Story>() ? QuestKind::Story : QuestKind::Battle;
}

BattleQuestKind QuestValuesKindTools::extractBattleQuestValues(const QuestValuesKind& values) {
  if (const auto* b = values.getIf<V::Battle>()) return b->value;
  // The text form of the whole value goes into the message, so the error shows what was passed.
  throw error::ClientError(NOT_OF_KIND, "不是战斗关卡 values:" + QuestTextForm::of(values));
}

story::StoryQuestValues QuestValuesKindTools::extractStoryQuestValues(const QuestValuesKind& values) {
  if (const auto* s = values.getIf<V::Story>()) return s->value;
  // Shares its error code with the battle extraction; only the message tells the two apart.
  throw error::ClientError(NOT_OF_KIND, "不是剧情关卡 values:" + QuestTextForm::of(values));
}

}  // namespace vavuzav::common::data::quest::common
