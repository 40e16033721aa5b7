/*
 * Turns the condition columns of a quest row into condition objects and hands them, with the quest
 * kind, to CommonQuestBase. buildConditions is static and runs before that base is constructed, so
 * it works from its arguments alone. The columns themselves are then kept in viewableValues, where
 * needsToPreventSpoiler later reads its flag.
 */
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"

#include <cstddef>
#include <memory>
#include <utility>

#include "vavuzav/common/data/quest/common/QuestBaseHelper.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByLearningEpisodeNode.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByPlayerRank.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableConditionByQuestClear.hpp"
#include "vavuzav/common/data/quest/condition/WarningSpoilerConditionByQuestClear.hpp"

namespace vavuzav::common::data::quest::common {

namespace c = condition;

CommonQuestBase::Conditions OrdinaryQuestBase::buildConditions(
    const QuestConditionValues& v, const std::shared_ptr<repository::QuestRepository>& questRepository) {
  // Gives up to four identities, quest references before character quests. An absent column leaves
  // no gap: with only quest2 and character1 present the list has two entries, quest2's and then
  // character1's.
  const auto questList = [](const auto& quest1, const auto& quest2, const auto& character1, const auto& character2) {
    std::vector<id::QuestIdGroupKind> list;
    QuestBaseHelper::addReferenceToQuestIdGroup(list, quest1);
    QuestBaseHelper::addReferenceToQuestIdGroup(list, quest2);
    QuestBaseHelper::addCharacterQuestIdToQuestIdGroup(list, character1);
    QuestBaseHelper::addCharacterQuestIdToQuestIdGroup(list, character2);
    return list;
  };
  Conditions out;
  out.viewableByQuestClear = std::make_shared<c::QuestViewableConditionByQuestClear>(
      questList(v.viewable_need_quest_1, v.viewable_need_quest_2, v.viewable_need_character_quest_id_1,
                v.viewable_need_character_quest_id_2),
      questRepository);
  out.viewableByOwnedCharacter = std::make_shared<c::QuestViewableConditionByOwnedCharacter>(v.viewable_character_ids);
  // Without a rank column there is no value to get, and the field keeps its default.
  if (v.selectable_player_rank.isSome())
    out.selectableByPlayerRank =
        std::make_shared<c::QuestSelectableConditionByPlayerRank>(v.selectable_player_rank.get());
  out.selectableByQuestClear = std::make_shared<c::QuestSelectableConditionByQuestClear>(
      questList(v.selectable_need_quest_1, v.selectable_need_quest_2, v.selectable_need_character_quest_id_1,
                v.selectable_need_character_quest_id_2),
      questRepository);
  if (!v.selectable_character_ids.empty()) {
    out.selectableByOwnedCharacter =
        std::make_shared<c::QuestSelectableConditionByOwnedCharacter>(v.selectable_character_ids);
  }
  // One filled column is enough: counts without ids still make a condition, over an empty map.
  if (!v.selectable_episode_node_character_ids.empty() || !v.selectable_episode_node_counts.empty()) {
    // By position: a later repeat of an id replaces its count, an id
    // without a count needs 0, a count without an id is ignored.
    c::QuestSelectableConditionByLearningEpisodeNode::Counts counts;
    const auto& ids = v.selectable_episode_node_character_ids;
    // Ids A, B, A with counts 2, 1 end as A = 0 and B = 1: the third position has no count, and
    // its 0 overwrites the 2 stored for A first.
    for (std::size_t i = 0; i < ids.size(); ++i)
      counts[ids[i]] = i < v.selectable_episode_node_counts.size() ? v.selectable_episode_node_counts[i] : 0;
    out.selectableByLearningEpisodeNode =
        std::make_shared<c::QuestSelectableConditionByLearningEpisodeNode>(std::move(counts));
  }
  out.warningSpoilerByQuestClear = std::make_shared<c::WarningSpoilerConditionByQuestClear>(
      questList(v.no_warning_spoiler_need_quest_1, v.no_warning_spoiler_need_quest_2,
                v.no_warning_spoiler_need_character_quest_id_1, v.no_warning_spoiler_need_character_quest_id_2),
      questRepository);
  return out;
}

// The base is initialised before the member, so buildConditions reads conditionValues before the
// move into viewableValues empties it. context is passed on by copy because the same argument list
// also reads context.questRepository, and the order in which arguments are evaluated is not fixed;
// a move there could leave the repository pointer null.
OrdinaryQuestBase::OrdinaryQuestBase(const QuestValuesKind& valuesKind, QuestCommonValues commonValues,
                                     QuestConditionValues conditionValues, QuestLogicContext context)
    : CommonQuestBase(QuestValuesKindTools::toQuestKind(valuesKind), std::move(commonValues), context,
                      buildConditions(conditionValues, context.questRepository)),
      viewableValues(std::move(conditionValues)) {}

// The flag is tested first, so a quest without it never has its selectability worked out here.
// With the flag set, the answer turns to false as soon as the player can select the quest.
bool OrdinaryQuestBase::needsToPreventSpoiler(const player::PlayerPeek& player) const {
  return viewableValues.prevent_spoiler && !isSelectable(player);
}

}  // namespace vavuzav::common::data::quest::common
