#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"

#include <tuple>

#include "vavuzav/common/data/quest/common/QuestCategory.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using common::QuestCategory;
using S = SingleQuestIdKind;

// One overload per constructor: a constructor without one does not compile.
struct CategoryOf {
  QuestCategory operator()(const S::Normal&) const { return QuestCategory::MainQuest; }
  QuestCategory operator()(const S::Ex&) const { return QuestCategory::ExQuest; }
  QuestCategory operator()(const S::Character&) const { return QuestCategory::CharacterQuest; }
  QuestCategory operator()(const S::Tutorial&) const { return QuestCategory::TutorialQuest; }
  QuestCategory operator()(const S::AdventEvent&) const { return QuestCategory::AdventEventQuest; }
  QuestCategory operator()(const S::RankingEvent&) const { return QuestCategory::RankingEventSingleQuest; }
  QuestCategory operator()(const S::StoryEvent&) const { return QuestCategory::StoryEventSingleQuest; }
  QuestCategory operator()(const S::DailyWeekEvent&) const { return QuestCategory::DailyWeekEventQuest; }
  QuestCategory operator()(const S::DailyExpManaEvent&) const { return QuestCategory::DailyExpManaEventQuest; }
  QuestCategory operator()(const S::ChallengeDungeonEvent&) const { return QuestCategory::ChallengeDungeonEventQuest; }
  QuestCategory operator()(const S::WorldStoryEvent&) const { return QuestCategory::WorldStoryEventQuest; }
  QuestCategory operator()(const S::WorldStoryEventBossBattle&) const {
    return QuestCategory::WorldStoryEventBossBattleQuest;
  }
  QuestCategory operator()(const S::Practice&) const { return QuestCategory::PracticeQuest; }
  QuestCategory operator()(const S::SkillPreview&) const { return QuestCategory::SkillPreviewQuest; }
  QuestCategory operator()(const S::GachaSkillPreview&) const { return QuestCategory::SkillPreviewQuest; }
  QuestCategory operator()(const S::BossBattle&) const { return QuestCategory::BossBattleQuest; }
  QuestCategory operator()(const S::TowerDungeonEvent&) const { return QuestCategory::TowerDungeonEventQuest; }
  QuestCategory operator()(const S::ExpertSingleEvent&) const { return QuestCategory::ExpertSingleEventQuest; }
};

}  // namespace

lang::Int SingleQuestIdKindTools::toInt(const SingleQuestIdKind& kind) {
  return kind.visit([](const auto& c) -> lang::Int { return std::get<0>(c.tie()).value; });
}

lang::Int SingleQuestIdKindTools::resolveCategory(const SingleQuestIdKind& kind) {
  return kind.visit(CategoryOf{}).value;
}

}  // namespace vavuzav::common::data::quest::id
