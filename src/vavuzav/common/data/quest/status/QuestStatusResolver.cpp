/*
 * Answers quest statuses through a two-level map, category code first and integer quest id second.
 * resolveQuestStatus does the lookup, the question to the quest and the storing; isHighlighted
 * goes through it and so shares the same entries. The key holds neither player nor time, so a
 * stored answer ignores both arguments.
 */
#include "vavuzav/common/data/quest/status/QuestStatusResolver.hpp"

#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"

namespace vavuzav::common::data::quest::status {

QuestStatusResolver::QuestStatusResolver(time::AppTimeProvider& clock) : appTimeAtCreated(clock.getTime()) {}

QuestStatusKind QuestStatusResolver::resolveQuestStatus(const player::PlayerPeek& player,
                                                        const common::QuestLogic& quest, bool useCache,
                                                        time::AppTime time) {
  // The key leaves out whatever else an identity carries (a daily quest's
  // drawn odds, a preview's battle values): kinds sharing a category code
  // share their keys.
  const id::QuestIdGroupKind idGroup = quest.get_idGroup();
  const lang::Int category = common::QuestCategoryTools::fromQuestIdGroupKind(idGroup);
  const lang::Int questId = id::QuestIdGroupKindTools::toAnyQuestId(idGroup);
  if (useCache) {
    // Both levels are searched with find, so a miss leaves no empty inner map behind.
    if (const auto inner = questStatusCaches_.find(category); inner != questStatusCaches_.end()) {
      if (const auto found = inner->second.find(questId); found != inner->second.end()) return found->second;
    }
  }
  const QuestStatusKind status = quest.getStatus(player, time);
  // The quest has already answered here, so a throwing getStatus leaves the map untouched. The
  // index creates the category's inner map on first use.
  if (useCache) questStatusCaches_[category].emplace(questId, status);
  return status;
}

bool QuestStatusResolver::isHighlighted(const player::PlayerPeek& player, const common::QuestLogic& quest,
                                        bool useCache, time::AppTime time) {
  return resolveQuestStatus(player, quest, useCache, time) == QuestStatusKind::New;
}

// Calls made with the cache off never turn this true, since they store nothing.
bool QuestStatusResolver::existsCachedQuestStatus(lang::Int category, lang::Int questId) const {
  const auto inner = questStatusCaches_.find(category);
  return inner != questStatusCaches_.end() && inner->second.contains(questId);
}

}  // namespace vavuzav::common::data::quest::status
