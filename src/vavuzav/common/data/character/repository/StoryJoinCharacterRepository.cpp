/*
 * Copies the story-join master rows into an ordered map at construction and answers each query by
 * walking that map, so its key order carries through to the returned lists. Both quest-based
 * queries turn a row's emergence_conditions into a quest id; one then asks the quest repository
 * whether the player has cleared that quest, the other compares it with a given id. The town
 * search narrows the unlocked list by ownership and ranks what is left with getPriority.
 */
#include "vavuzav/common/data/character/repository/StoryJoinCharacterRepository.hpp"

#include <set>
#include <string>
#include <utility>

#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"

namespace vavuzav::common::data::character::repository {

using master::generated::CharacterId;
using quest::id::QuestIdGroupKindTools;
using quest::id::QuestReferenceIdKindTools;

StoryJoinCharacterRepository::StoryJoinCharacterRepository(
    std::shared_ptr<quest::repository::QuestRepository> questRepository_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : questRepository(std::move(questRepository_)),
      logicAssets(std::move(logicAssets_)),
      data_(decltype(data_)::createWithExtraInfo(std::string(StoryJoinCharacterTable::kTypeName))) {
  // Goes through the member because the parameter logicAssets_ was moved from in the initializer
  // list and is null by now.
  const auto& rows = logicAssets->getMasterTable<StoryJoinCharacterTable>()->get_data();
  for (const auto& id : rows.rawKeys()) data_.set(id, rows.get(id));
}

std::vector<CharacterId> StoryJoinCharacterRepository::getUnlockedCharacterIds(
    const player::PlayerLogic& player) const {
  std::vector<CharacterId> out;
  for (const auto& id : data_.rawKeys()) {
    const auto quest = QuestReferenceIdKindTools::resolve(data_.get(id)->emergence_conditions);
    if (questRepository->getQuest(quest)->isCleared(player)) out.push_back({id});
  }
  return out;
}

lang::Option<CharacterId> StoryJoinCharacterRepository::getTownCharacterId(const player::PlayerLogic& player) const {
  // Only the owned ids are asked for: building every owned character would
  // read each one's master rows for nothing.
  const auto ownedIds = player.getOwnedCharacterIds();
  const std::set<CharacterId> owned(ownedIds.begin(), ownedIds.end());
  lang::Int bestPriority = LOWEST_PRIORITY;
  lang::Int bestId = 0;
  lang::Option<CharacterId> result;
  for (const auto& id : getUnlockedCharacterIds(player)) {
    if (owned.contains(id)) continue;
    const lang::Int priority = getPriority(id);
    // Starting from LOWEST_PRIORITY and id 0, candidates (id 30, priority 5), (id 12, priority 5)
    // and (id 1, priority 3) leave 12: 30 wins on priority, 12 wins the tie by its lower id, 1
    // loses on priority.
    if (priority > bestPriority || (priority == bestPriority && id.value < bestId)) {
      result = lang::Some(id);
      bestPriority = priority;
      bestId = id.value;
    }
  }
  return result;
}

lang::Int StoryJoinCharacterRepository::getPriority(CharacterId id) const { return data_.get(id.value)->priority; }

std::vector<CharacterId> StoryJoinCharacterRepository::getJoiningCharacterIdByQuestClear(
    const quest::id::QuestIdGroupKind& questId) const {
  std::vector<CharacterId> out;
  for (const auto& id : data_.rawKeys()) {
    const auto& row = *data_.get(id);
    // Tested before the quest is resolved, so the conditions of rows with another join type are
    // not looked at here.
    if (row.join_type.value != StoryJoinType::Quest) continue;
    if (QuestIdGroupKindTools::equals(QuestReferenceIdKindTools::resolve(row.emergence_conditions), questId)) {
      out.push_back({id});
    }
  }
  return out;
}

}  // namespace vavuzav::common::data::character::repository
