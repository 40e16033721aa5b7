#pragma once
// Quest predicates with the quest last, so that a caller binds the player
// and the time once and filters or counts a list of quests. The combined
// ones ask in the order of their names (not cleared first for the last)
// and stop at the first that fails; a quest's failures pass through.
//
// The combined predicates take the player by its read-only face, as the
// quest's own tests do; the player model passes as itself.
#include <string_view>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::common {

struct QuestFilterFunctions {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestFilterFunctions";

  static bool isViewable(const player::PlayerPeek& player, time::AppTime time, const QuestLogic& quest) {
    return quest.isViewable(player, time);
  }
  static bool isViewableAndSelectable(const player::PlayerPeek& player, time::AppTime time, const QuestLogic& quest) {
    return quest.isViewable(player, time) && quest.isSelectable(player);
  }
  static bool isViewableAndSelectableAndNotCleared(const player::PlayerPeek& player, time::AppTime time,
                                                   const QuestLogic& quest) {
    return !quest.isCleared(player) && quest.isViewable(player, time) && quest.isSelectable(player);
  }
  static bool isWithinPeriod(time::AppTime time, const QuestLogic& quest) { return quest.isWithinPeriod(time); }
  static bool isCleared(const player::PlayerPeek& player, const QuestLogic& quest) { return quest.isCleared(player); }
};

}  // namespace vavuzav::common::data::quest::common
