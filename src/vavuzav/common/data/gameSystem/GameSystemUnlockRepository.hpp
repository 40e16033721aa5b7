#pragma once
// Which game systems a player has unlocked, over the unlock table
// ("/game_system_unlock/game_system_unlock", one row per system name).
// A system opens once the player's rank reaches the row's required rank
// and the row's main quest is cleared (0 for either: no such condition);
// a system the table does not name, or every system while the table is not
// loaded, is open. The rules hold at any time of day: the time is taken
// for rules that some later table may date. While locked, a system shows
// its row's message.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::gameSystem {

class GameSystemUnlockRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gameSystem.GameSystemUnlockRepository";
  explicit GameSystemUnlockRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets);

  bool isGameSystemUnlocked(const player::PlayerLogic& player, std::string_view name, time::AppTime time) const;
  // Whether the table holds a row for the system (while it is loaded).
  bool namesGameSystem(std::string_view name) const;
  // The row's message; empty for a system the table does not name.
  std::string getStillLockedMessage(std::string_view name) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> assets_;
};

}  // namespace vavuzav::common::data::gameSystem
