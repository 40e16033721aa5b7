// The practice quests, the quest ranks and the character quests' groups:
// what reads the practice, quest rank and character quest tables.
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <map>
#include <string>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::repository::model {

namespace {

// Scans flat tables row by row in table order, so where several rows would fit, the first one
// decides or the result keeps their order. Quest objects are built after a row has matched, and
// character quests are obtained through the repository's own getters by row key. Nothing is kept
// between calls. A search for a single answer throws when no row fits, while the list and group
// getters return an empty result.
constexpr lang::Int NO_QUEST_RANK = 2012;

// The second and third columns may be None, so isSome is asked before get. A row with 7, 9 and
// None matches characters 7 and 9.
bool names(const normal::character::CharacterQuestValues& row, master::generated::CharacterId character) {
  return row.character_1 == character || (row.character_2.isSome() && row.character_2.get() == character) ||
         (row.character_3.isSome() && row.character_3.get() == character);
}

}  // namespace

std::vector<lang::Int> QuestModelRepository::get_practiveQuestIds() {
  return logicAssets->getMasterTable<practice::PracticeQuestTable>()->get_data().keys();
}

// Goes straight to the row without an existence check, so the id must be a key of the rank table.
std::string QuestModelRepository::getQuestRankNameById(lang::Int id) {
  return logicAssets->getMasterTable<QuestRankTable>()->get_data().get(id)->name;
}

std::string QuestModelRepository::getQuestRankNameByEnemyLevel(lang::Int level) {
  const auto& ranks = logicAssets->getMasterTable<QuestRankTable>()->get_data();
  // Where ranges overlap the rank listed first wins.
  for (const lang::Int id : ranks.rawKeys()) {
    const auto& rank = *ranks.get(id);
    // Both bounds belong to the range: with ranks of 1 to 10 and 11 to 20, level 10 gets the first
    // and level 11 the second.
    if (rank.enemy_level.min <= level && level <= rank.enemy_level.max) return rank.name;
  }
  // Reached for a level outside all ranges, in a gap between two of them, or with an empty table.
  throw error::ClientError(NO_QUEST_RANK, "找不到与指定敌方级别(" + lang::show(level) + ")对应的关卡等级。");
}

std::vector<std::shared_ptr<common::QuestLogic>> QuestModelRepository::getPracticeQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int id : get_practiveQuestIds()) {
    out.push_back(std::make_shared<practice::PracticeQuestLogic>(id, self(), logicAssets));
  }
  return out;
}

std::vector<std::shared_ptr<common::QuestLogic>> QuestModelRepository::getViewablePracticeQuests(
    const player::PlayerPeek& player, time::AppTime time) {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  // The loop variable is a non-const reference into the temporary list, which lets a kept pointer
  // be moved out instead of copied.
  for (auto& quest : getPracticeQuests()) {
    if (common::QuestFilterFunctions::isViewable(player, time, *quest)) out.push_back(std::move(quest));
  }
  return out;
}

character::CharacterQuestGroup QuestModelRepository::getCharacterQuestGroup(
    master::generated::CharacterId characterId) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  std::vector<character::CharacterQuestGroup::Quest> quests;
  for (const lang::Int id : rows.rawKeys()) {
    if (names(*rows.get(id), characterId)) quests.push_back(getCharacterQuestByCharacterQuestId({id}));
  }
  // A character without rows still gets a group, an empty one, unlike in
  // getOwnedCharacterQuestGroups.
  return character::CharacterQuestGroup(characterId.value, std::move(quests));
}

std::vector<character::CharacterQuestGroup> QuestModelRepository::getOwnedCharacterQuestGroups(
    const std::vector<master::generated::CharacterId>& characterIds) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  std::map<master::generated::CharacterId, std::vector<character::CharacterQuestGroup::Quest>> byCharacter;
  // Opens an empty slot per wanted character, so the map also serves as the membership test below;
  // an id listed twice still has one slot.
  for (const auto& c : characterIds) byCharacter.try_emplace(c);
  // One walk over the table serves all the characters, rather than a walk for each.
  for (const lang::Int id : rows.rawKeys()) {
    const auto& row = *rows.get(id);
    std::vector<master::generated::CharacterId> named{row.character_1};
    if (row.character_2.isSome()) named.push_back(row.character_2.get());
    if (row.character_3.isSome()) named.push_back(row.character_3.get());
    std::shared_ptr<character::CharacterQuestLogic> quest;
    for (const auto& c : named) {
      const auto it = byCharacter.find(c);
      if (it == byCharacter.end()) continue;
      // Built at the first listed character and reused for the others, so a row is built at most
      // once and its groups share one object; rows naming no listed character build nothing.
      if (!quest) quest = getCharacterQuestByCharacterQuestId({id});
      // A row naming one character twice is still one quest of its group.
      if (it->second.empty() || it->second.back() != quest) it->second.push_back(quest);
    }
  }
  std::vector<character::CharacterQuestGroup> out;
  // Follows the given list because the map is sorted by character, not by the caller's order.
  for (const auto& c : characterIds) {
    auto it = byCharacter.find(c);
    if (it == byCharacter.end() || it->second.empty()) continue;
    out.emplace_back(c.value, std::move(it->second));
    // Removes the emptied slot, so a repeated id finds nothing the second time: the list 7, 9, 7
    // gives one group for 7 and one for 9, if both have rows.
    byCharacter.erase(it);
  }
  return out;
}

std::shared_ptr<character::CharacterQuestLogic> QuestModelRepository::getCharacterQuestForTrialReading(
    master::generated::CharacterId characterId) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  for (const lang::Int id : rows.rawKeys()) {
    const auto& row = *rows.get(id);
    // The character must stand in the first column with the other two None, so a quest shared with
    // another character does not qualify. Both selectable requirements must be None as well.
    if (row.character_1 == characterId && row.character_2.isNone() && row.character_3.isNone() &&
        row.selectable_need_character_quest_id_1.isNone() && row.selectable_need_character_quest_id_2.isNone()) {
      return getCharacterQuestByCharacterQuestIdForTrialReading({id});
    }
  }
  // Also thrown for a character whose rows are all shared or all have a selectable requirement,
  // not just for one without rows.
  throw error::ClientError(2344, "无法确定角色ID“" + lang::show(characterId.value) + "”用于试读的角色关卡");
}

}  // namespace vavuzav::common::data::quest::repository::model
