/*
 * Judges a fixed list of quest ids as one unit by asking its quests and folding their answers with
 * any, all or none. The quests come from the subclass's createQuestLogic on first use and stay in
 * questsCache, where index i holds the quest of questIds[i]. Clearing takes another path: it
 * compares the subclass's required ids with the player's progress records and builds no quest.
 * Since the cache is never rebuilt, questIds must not change once getQuests has run.
 */
#include "vavuzav/common/data/quest/category/QuestCategorizeLogicBase.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::category {

namespace {

// Marked noreturn so that the default bodies with a return type can end in this call without a
// return statement.
[[noreturn]] void mustBeOverridden() {
  throw error::ClientError(QuestCategorizeLogicBase::MUST_BE_OVERRIDDEN, std::string("必须在继承方类中覆盖"));
}

}  // namespace

QuestCategorizeLogicBase::QuestCategorizeLogicBase(
    lang::Int category_, std::vector<AnyQuestId> questIds_,
    std::shared_ptr<repository::QuestRepository> questRepository_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : category(category_),
      questIds(std::move(questIds_)),
      questRepository(std::move(questRepository_)),
      logicAssets(std::move(logicAssets_)) {}

const std::vector<QuestCategorizeLogicBase::Quest>& QuestCategorizeLogicBase::getQuests() const {
  if (questsCache.isNone()) {
    // Filled as a local first: if createQuestLogic throws, questsCache stays unset and the next
    // call starts over.
    std::vector<Quest> quests;
    quests.reserve(questIds.size());
    for (const AnyQuestId id : questIds) quests.push_back(createQuestLogic(id));
    questsCache = lang::Some(std::move(quests));
  }
  return questsCache.get();
}

lang::Option<QuestCategorizeLogicBase::Quest> QuestCategorizeLogicBase::getQuest(AnyQuestId id) const {
  const auto at = std::find(questIds.begin(), questIds.end(), id);
  if (at == questIds.end()) return lang::None;
  // The position in questIds is also the position in the quests, so ids {A, B, B} asked for B give
  // index 1. The first hit builds the whole unit, not just this quest.
  return lang::Some(getQuests()[static_cast<std::size_t>(at - questIds.begin())]);
}

bool QuestCategorizeLogicBase::isViewable(const player::PlayerPeek& player, time::AppTime time) const {
  const auto& quests = getQuests();
  return std::any_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isViewable(player, time); });
}

std::vector<QuestCategorizeLogicBase::Quest> QuestCategorizeLogicBase::getViewableQuests(
    const player::PlayerPeek& player, time::AppTime time) const {
  std::vector<Quest> out;
  for (const auto& q : getQuests())
    if (q->isViewable(player, time)) out.push_back(q);
  return out;
}

bool QuestCategorizeLogicBase::isSelectable(const player::PlayerPeek& player, time::AppTime time) const {
  // One quest must pass both tests. A viewable quest that is not selectable and a selectable one
  // that is not viewable do not add up to true.
  const auto viewable = getViewableQuests(player, time);
  return std::any_of(viewable.begin(), viewable.end(), [&](const Quest& q) { return q->isSelectable(player); });
}

bool QuestCategorizeLogicBase::isNewStatus(const player::PlayerPeek& player) const {
  const auto& quests = getQuests();
  return std::none_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isPlayed(player); });
}

// Asks every quest of the unit, while isCleared looks only at the required ids, so a unit can be
// cleared without being completed.
bool QuestCategorizeLogicBase::isCompleted(const player::PlayerPeek& player) const {
  const auto& quests = getQuests();
  return std::all_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isCompleted(player); });
}

// Also true when the subclass requires no quest at all.
bool QuestCategorizeLogicBase::isCleared(const player::PlayerPeek& player) const {
  return getInsufficientQuestIdsNeedToBeClearedToClear(player).empty();
}

std::vector<AnyQuestId> QuestCategorizeLogicBase::getInsufficientQuestIdsNeedToBeClearedToClear(
    const player::PlayerPeek& player) const {
  std::vector<AnyQuestId> out = getQuestIdsNeedToBeClearedToClear();
  const auto progress = player.getQuestProgressByCategory({category});
  // Without records for the category nothing counts as cleared, so the full required list goes
  // back.
  if (progress.isNone()) return out;
  for (const auto& [id, record] : progress.get()) {
    if (!record.is_cleared) continue;
    // Required ids {A, B, C} with B cleared leave {A, C}. A cleared quest that is not required
    // changes nothing.
    if (const auto at = std::find(out.begin(), out.end(), id); at != out.end()) out.erase(at);
  }
  return out;
}

// Goes by display order and not by the required ids, so the quest found may be one that clearing
// the unit does not need.
lang::Option<QuestCategorizeLogicBase::Quest> QuestCategorizeLogicBase::findViewableAndNotClearedQuest(
    const player::PlayerPeek& player, time::AppTime time) const {
  for (const auto& q : getQuests())
    if (q->isViewable(player, time) && !q->isCleared(player)) return lang::Some(q);
  return lang::None;
}

status::QuestStatusKind QuestCategorizeLogicBase::getStatus(const player::PlayerPeek&, time::AppTime) const {
  mustBeOverridden();
}

std::vector<AnyQuestId> QuestCategorizeLogicBase::getQuestIdsNeedToBeClearedToClear() const { mustBeOverridden(); }

QuestCategorizeLogicBase::Quest QuestCategorizeLogicBase::createQuestLogic(AnyQuestId) const { mustBeOverridden(); }

}  // namespace vavuzav::common::data::quest::category
