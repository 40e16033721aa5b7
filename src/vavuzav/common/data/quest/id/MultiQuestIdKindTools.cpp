/*
 * Answers questions about a co-op quest identity from one small table, and turns a category code
 * and id back into such an identity. The category code, the event test and the boost point test
 * each read one field of the Facts row that FactsOf picks by visiting the kind. The way back
 * borrows QuestIdGroupKindTools::fromCategoryAndId and keeps only a co-op result.
 */
#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"

#include <string>
#include <tuple>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

using common::QuestCategory;
using M = MultiQuestIdKind;

struct Facts {
  QuestCategory category;
  bool event;
  bool bossBoostPoint;
};

// One overload per constructor: a constructor without one does not compile.
struct FactsOf {
  Facts operator()(const M::Normal&) const { return {QuestCategory::BossBattleQuest, false, true}; }
  Facts operator()(const M::AdventEvent&) const { return {QuestCategory::AdventEventQuest, true, false}; }
  Facts operator()(const M::WorldStoryEventBossBattle&) const {
    return {QuestCategory::WorldStoryEventBossBattleQuest, true, false};
  }
};

Facts factsOf(const M& kind) { return kind.visit(FactsOf{}); }

}  // namespace

lang::Int MultiQuestIdKindTools::toInt(const MultiQuestIdKind& kind) {
  // The id is picked by place, not by name, so it must stay the first member of tie() in each
  // constructor.
  return kind.visit([](const auto& c) -> lang::Int { return std::get<0>(c.tie()).value; });
}

lang::Int MultiQuestIdKindTools::toQuestCategory(const MultiQuestIdKind& kind) { return factsOf(kind).category.value; }

bool MultiQuestIdKindTools::isEvent(const MultiQuestIdKind& kind) { return factsOf(kind).event; }

bool MultiQuestIdKindTools::availableBossBoostPoint(const MultiQuestIdKind& kind) {
  return factsOf(kind).bossBoostPoint;
}

MultiQuestIdKind MultiQuestIdKindTools::fromCategoryAndId(lang::Int category, lang::Int id) {
  const auto quest = QuestIdGroupKindTools::fromCategoryAndId(category, id);
  // An empty result (code 5) and a single-play one (code 1) both fall through to the throw; code 7
  // with id 12 returns AdventEvent 12.
  if (const auto* found = quest.getIf()) {
    if (const auto* payload = found->getIf<QuestIdGroupKind::Multi>()) return payload->value;
  }
  throw error::ClientError(NOT_MULTI_PLAY, "category: " + lang::intToText(category) + ", id: " +
                                               lang::intToText(id) + " 不是协力关卡");
}

}  // namespace vavuzav::common::data::quest::id
