#pragma once
// The quest tables of the offline master data set (OfflineMasterData):
// main chapter 1's first stage node with two story quests, each with a
// first-clear reward of items, so that a quest cleared against the offline
// fake server gives the player something a person can see. Items, since
// the fake's item caps are its own: stones and mana are capped by the game
// configuration, which the set does not hold. Values of our own.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"

namespace vavuzav::context::standin {

struct OfflineMasterQuests {
  // The quests' composite ids (chapter 1, stage node 1, quests 1 and 2)
  // and what their first clears give.
  static constexpr lang::Int kFirstQuest = 1001001;
  static constexpr lang::Int kSecondQuest = 1001002;
  static constexpr lang::Int kFirstQuestItem = 2001;
  static constexpr lang::Int kFirstQuestItemCount = 3;
  static constexpr lang::Int kSecondQuestItem = 2002;
  static constexpr lang::Int kSecondQuestItemCount = 2;

  static std::vector<asset::logic::MasterGroupAssetPath> tables();
  // Each table's master path and its file, encoded as the master-data tool
  // packs a source.
  static std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files();
};

}  // namespace vavuzav::context::standin
