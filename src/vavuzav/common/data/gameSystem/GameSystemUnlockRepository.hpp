#pragma once
// Which game systems a player has unlocked, over the unlock table
// ("/game_system_unlock/game_system_unlock", one row per system name).
// A system opens once the player's rank reaches the row's required rank
// and the row's main quest is cleared (0 for either: no such condition);
// a system the table does not name, or every system while the table is not
// loaded, is open. The rules hold at any time of day: the time is taken
// for rules that some later table may date. While locked, a system shows
// its row's message.
//
// The row of a name is kept while the tables' version stands
// (ILogicAssetContainer::masterTablesVersion): the invitation system asks
// at every check. The player's part of the rule is read at each call.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/GameSystemUnlockValuesFwd.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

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
  bool namesGameSystem(std::string_view name) const { return rowOf(name) != nullptr; }
  // The row's message; empty for a system the table does not name.
  std::string getStillLockedMessage(std::string_view name) const;

 private:
  using Row = std::shared_ptr<const master::generated::GameSystemUnlockValues>;
  // A name's row (null: no row, or no table), found under a version.
  struct KeptRow {
    std::uint64_t version = 0;
    std::string name;
    Row row;
  };
  static constexpr std::size_t kKeptRows = 4;

  // The kept row while the version stands, else the table's (then kept,
  // replacing the oldest); valid until the next call. The row found last is
  // tried first, in line: a caller mostly asks for one name again and again.
  const Row& rowOf(std::string_view name) const {
    const KeptRow& last = kept_[lastKept_];
    if (last.version != 0 && std::string_view(last.name) == name && last.version == assets_->masterTablesVersion()) {
      return last.row;
    }
    return findRow(name);
  }
  const Row& findRow(std::string_view name) const;

  std::shared_ptr<const master::runtime::ILogicAssetContainer> assets_;
  mutable std::array<KeptRow, kKeptRows> kept_{};
  mutable std::size_t nextKept_ = 0;
  // The row found or kept last.
  mutable std::size_t lastKept_ = 0;
};

}  // namespace vavuzav::common::data::gameSystem
