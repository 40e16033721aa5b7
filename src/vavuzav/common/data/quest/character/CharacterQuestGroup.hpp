#pragma once
// One character's episode quests, in the order of the character quest
// table, and the questions the character quest screens ask of them. The
// open-quest test (a quest not cleared, viewable and selectable) keeps its
// last answer with the time it was asked for, and answers a time within
// EPSILON of that from it, whoever asks.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/character/CharacterQuestLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::character {

class CharacterQuestGroup {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.character.CharacterQuestGroup";
  static constexpr double EPSILON = 0.000001;
  using Quest = std::shared_ptr<CharacterQuestLogic>;

  CharacterQuestGroup(lang::Int characterId, std::vector<Quest> quests)
      : characterId(characterId), quests(std::move(quests)) {}

  const std::vector<Quest>& getQuests() const { return quests; }
  lang::Int countTotalQuests() const { return static_cast<lang::Int>(quests.size()); }
  // A group without quests is completed.
  bool isCompleted(const player::PlayerPeek& player) const;
  std::vector<Quest> getClearedQuests(const player::PlayerPeek& player) const;
  std::vector<Quest> getViewableQuests(const player::PlayerPeek& player, time::AppTime time) const;
  // Viewable at the time, and then selectable.
  lang::Int countSelectableQuests(const player::PlayerPeek& player, time::AppTime time) const;
  bool containsViewableCharacterQuests(const player::PlayerPeek& player, time::AppTime time) const;
  // Viewability is not asked.
  bool containsSelectableCharacterQuests(const player::PlayerPeek& player) const;
  bool containsNotClearedAndSelectableCharacterQuests(const player::PlayerPeek& player, time::AppTime time);

  lang::Int characterId;
  std::vector<Quest> quests;

 private:
  struct Cached {
    bool result;
    time::AppTime time;
  };
  lang::Option<Cached> cachedContainsNotClearedAndSelectableCharacterQuests;
};

}  // namespace vavuzav::common::data::quest::character
