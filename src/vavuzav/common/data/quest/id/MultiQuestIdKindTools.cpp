#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"

#include <tuple>

#include "vavuzav/common/data/quest/common/QuestCategory.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using common::QuestCategory;
using M = MultiQuestIdKind;

struct CategoryOf {
  QuestCategory operator()(const M::Normal&) const { return QuestCategory::BossBattleQuest; }
  QuestCategory operator()(const M::AdventEvent&) const { return QuestCategory::AdventEventQuest; }
  QuestCategory operator()(const M::WorldStoryEventBossBattle&) const {
    return QuestCategory::WorldStoryEventBossBattleQuest;
  }
};

}  // namespace

lang::Int MultiQuestIdKindTools::toInt(const MultiQuestIdKind& kind) {
  return kind.visit([](const auto& c) -> lang::Int { return std::get<0>(c.tie()).value; });
}

lang::Int MultiQuestIdKindTools::toQuestCategory(const MultiQuestIdKind& kind) {
  return kind.visit(CategoryOf{}).value;
}

}  // namespace vavuzav::common::data::quest::id
