/*
 * Answers a quest's common questions from its row values, from the player's progress record found
 * through the id group, and from the condition objects, where a null one counts as met. The
 * answers build on each other: status asks completion, clearing and play in turn, and these read
 * the progress record or, for a battle quest's completion, the battle detail. Identity, category
 * and raw name are worked out on first use and not in the constructor, where a virtual call would
 * not yet reach the subclass.
 */
#include "vavuzav/common/data/quest/common/CommonQuestBase.hpp"

#include <utility>

#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByLearningEpisodeNode.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByPlayerRank.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/WarningSpoilerConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/constants/QuestConstants.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardCategoryKind.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::common {

namespace {

using S = id::SingleQuestIdKind;
using M = id::MultiQuestIdKind;
using G = id::QuestIdGroupKind;
using Status = status::QuestStatusKind;

[[noreturn]] void mustBeInherited() {
  throw error::ClientError(CommonQuestBase::MUST_BE_INHERITED, std::string("必须继承并使用"));
}

// Every occurrence of the token replaced, in one left-to-right pass that
// never reads what it inserted.
std::string replaceAll(const std::string& text, std::string_view token, const std::string& by) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
    out.append(text, from, at - from);
    out += by;
    // Steps past the token in the source text. The token must not be empty, or from would stop
    // advancing and the loop would not end.
    from = at + token.size();
  }
  // Adds the tail after the last token, which is the whole text when there was none.
  out.append(text, from, std::string::npos);
  return out;
}

}  // namespace

CommonQuestBase::CommonQuestBase(QuestKind kind_, QuestCommonValues commonValues_, QuestLogicContext context,
                                 Conditions conditions_)
    : kind(kind_),
      commonValues(std::move(commonValues_)),
      questRepository(std::move(context.questRepository)),
      logicAssets(std::move(context.logicAssets)),
      detailFactory(std::move(context.detailFactory)),
      conditions(std::move(conditions_)) {}

CommonQuestBase::~CommonQuestBase() = default;

id::QuestIdGroupKind CommonQuestBase::getIdGroup() const { mustBeInherited(); }

bool CommonQuestBase::needsToPreventSpoiler(const player::PlayerPeek&) const { mustBeInherited(); }

id::QuestIdGroupKind CommonQuestBase::get_idGroup() const {
  // The subclass's first answer stands for the life of the object, so getIdGroup must not depend
  // on anything that changes later.
  if (_idGroup.isNone()) _idGroup = lang::Some(getIdGroup());
  return _idGroup.get();
}

lang::Option<save::QuestProgress> CommonQuestBase::getProgress(const player::PlayerPeek& player) const {
  return player.getQuestProgress(get_idGroup());
}

bool CommonQuestBase::isWithinPeriod(time::AppTime time) const {
  if (logicAssets->getIgnoreQuestPeriod()) return true;
  if (commonValues.start_time > time) return false;
  // With start 100 and end 200, the times 100 and 200 are inside and 201 is outside. Without an
  // end time the period stays open.
  return commonValues.end_time.isNone() || time <= commonValues.end_time.get();
}

bool CommonQuestBase::isViewable(const player::PlayerPeek& player, time::AppTime time) const {
  // The period comes first, so outside it no condition is asked.
  if (!isWithinPeriod(time)) return false;
  if (conditions.viewableByQuestClear && !conditions.viewableByQuestClear->satisfied(player, time)) return false;
  return !conditions.viewableByOwnedCharacter || conditions.viewableByOwnedCharacter->satisfied(player, time);
}

bool CommonQuestBase::isSelectable(const player::PlayerPeek& player) const {
  if (conditions.selectableByPlayerRank && !conditions.selectableByPlayerRank->satisfied(player)) return false;
  if (conditions.selectableByQuestClear && !conditions.selectableByQuestClear->satisfied(player)) return false;
  if (conditions.selectableByOwnedCharacter && !conditions.selectableByOwnedCharacter->satisfied(player)) return false;
  // Trial reading lifts only the learning episode node condition; rank, quest clear and owned
  // character have been checked by now. getSelectableConditions leaves out the same condition, so
  // the two must change together.
  if (isTrialReading()) return true;
  return !conditions.selectableByLearningEpisodeNode || conditions.selectableByLearningEpisodeNode->satisfied(player);
}

// A progress record is enough, whether or not it is marked cleared.
bool CommonQuestBase::isPlayed(const player::PlayerPeek& player) const { return getProgress(player).isSome(); }

bool CommonQuestBase::isCleared(const player::PlayerPeek& player) const {
  const auto progress = getProgress(player);
  return progress.isSome() && progress.get().is_cleared;
}

bool CommonQuestBase::isCompleted(const player::PlayerPeek& player) const {
  // A battle quest needs SS rank to be completed, and a plain clear is not enough. Any other quest
  // is completed by clearing it.
  if (isBattle()) return getBattleDetail()->isSSRank(player);
  return isCleared(player);
}

status::QuestStatusKind CommonQuestBase::getStatus(const player::PlayerPeek& player, time::AppTime) const {
  // The strongest state is tested first, or a completed quest would stop at Clear. A battle quest
  // cleared below SS rank gives Clear, one with a record but no clear gives None, and New is left
  // for a quest without a record.
  if (isCompleted(player)) return Status::Complete;
  if (isCleared(player)) return Status::Clear;
  if (isPlayed(player)) return Status::None;
  return Status::New;
}

bool CommonQuestBase::isEvent() const {
  const G id = get_idGroup();
  // A multi quest is an event only as AdventEvent, and this returns before the id is read as
  // Single below.
  if (const auto* multi = id.getIf<G::Multi>()) return multi->value.is<M::AdventEvent>();
  // The single kinds are listed by hand: a new event kind counts as no event until it is added
  // here.
  const S& s = id.as<G::Single>().value;
  return s.is<S::AdventEvent>() || s.is<S::RankingEvent>() || s.is<S::StoryEvent>() || s.is<S::DailyWeekEvent>() ||
         s.is<S::DailyExpManaEvent>() || s.is<S::ChallengeDungeonEvent>();
}

bool CommonQuestBase::isBoostPointAvailableQuest() const { return get_category().get_boostPoint().isSome(); }

bool CommonQuestBase::shouldShowWarningSpoiler(const player::PlayerPeek& player) const {
  // A trial-reading quest that cannot be selected warns at once, without asking the conditions.
  if (isTrialReading() && !isSelectable(player)) return true;
  // In the loop the call stands left of the ||, because the right side is skipped once the left is
  // true. Swapping them would leave later conditions unasked after the first warning.
  bool shown = false;
  // Every condition is asked, also after one has answered.
  for (const auto& condition : getWarningSpoilerConditions()) shown = condition->shouldBeShown(player) || shown;
  return shown;
}

std::string CommonQuestBase::get_rawName() const {
  if (questNameCache.isSome()) return questNameCache.get();
  std::string name = commonValues.name;
  // The battle quest and its enemy level are fetched only for a name that holds the token. If the
  // rank name were "X", "Boss ::quest_rank::" would become "Boss X".
  if (isBattle() && name.find(QUEST_RANK_TOKEN) != std::string::npos) {
    const lang::Int level = questRepository->getBattleQuest(get_idGroup())->get_enemyLevel();
    name = replaceAll(name, QUEST_RANK_TOKEN, questRepository->getQuestRankNameByEnemyLevel(level));
  }
  questNameCache = lang::Some(name);
  return name;
}

std::string CommonQuestBase::getName(const player::PlayerPeek& player) const {
  // Spoiler prevention depends on the player, so it is decided on each call and its text never
  // enters questNameCache.
  if (needsToPreventSpoiler(player)) return logicAssets->getUiString("quest_name_unknown");
  return get_rawName();
}

std::string CommonQuestBase::getThumbnailId(const player::PlayerLogic& player) const {
  // Uses the same test as getName, so name and picture are hidden together.
  if (needsToPreventSpoiler(player)) return std::string(constants::QuestConstants::PREVENT_SPOILER_THUMBNAIL);
  return commonValues.thumbnail_image;
}

lang::Int CommonQuestBase::get_rawStaminaCost() const {
  if (isBattle()) return getBattleDetail()->get_staminaCost();
  // A quest that is not a battle costs no stamina.
  return 0;
}

lang::Option<std::shared_ptr<reward::QuestClearRewardLogic>> CommonQuestBase::get_firstTimeClearReward() const {
  // The element first: a battle quest builds its definition even without a
  // first-clear reward.
  lang::Int element = 0;
  if (isBattle()) {
    // The reward is given the enemy's element, so the recommended one is converted first. Other
    // quests pass 0.
    element =
        general::ElementKindTools::convertElementRecommendToEnemy(getBattleDetail()->get_recommendedElement()).value;
  }
  if (commonValues.first_time_clear_reward_id.isNone()) return lang::None;
  return lang::Some(std::make_shared<reward::QuestClearRewardLogic>(
      commonValues.first_time_clear_reward_id.get(), element, reward::QuestRewardCategoryKind::FirstTimeClearReward,
      *logicAssets));
}

QuestCategoryLogic CommonQuestBase::get_category() const {
  if (_category.isNone()) {
    // The category follows from the kept identity, so it can be kept as well.
    _category = lang::Some(QuestCategoryLogic(QuestCategoryTools::fromQuestIdGroupKind(get_idGroup()), *logicAssets));
  }
  return _category.get();
}

std::vector<std::shared_ptr<condition::WarningSpoilerCondition>> CommonQuestBase::getWarningSpoilerConditions() const {
  std::vector<std::shared_ptr<condition::WarningSpoilerCondition>> out;
  if (conditions.warningSpoilerByQuestClear) out.push_back(conditions.warningSpoilerByQuestClear);
  return out;
}

// Lists the conditions in the order isViewable asks them. The period is not among them, so an
// empty list does not mean that the quest is viewable.
std::vector<std::shared_ptr<condition::QuestViewableCondition>> CommonQuestBase::getViewableConditions() const {
  std::vector<std::shared_ptr<condition::QuestViewableCondition>> out;
  if (conditions.viewableByQuestClear) out.push_back(conditions.viewableByQuestClear);
  if (conditions.viewableByOwnedCharacter) out.push_back(conditions.viewableByOwnedCharacter);
  return out;
}

// Follows the checks of isSelectable in order and leaves out absent conditions, so callers get no
// null entries.
std::vector<std::shared_ptr<condition::QuestSelectableCondition>> CommonQuestBase::getSelectableConditions() const {
  std::vector<std::shared_ptr<condition::QuestSelectableCondition>> out;
  if (conditions.selectableByPlayerRank) out.push_back(conditions.selectableByPlayerRank);
  if (conditions.selectableByQuestClear) out.push_back(conditions.selectableByQuestClear);
  if (conditions.selectableByOwnedCharacter) out.push_back(conditions.selectableByOwnedCharacter);
  if (conditions.selectableByLearningEpisodeNode && !isTrialReading())
    out.push_back(conditions.selectableByLearningEpisodeNode);
  return out;
}

}  // namespace vavuzav::common::data::quest::common
