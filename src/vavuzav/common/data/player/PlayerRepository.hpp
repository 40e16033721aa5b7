#pragma once
// Scripted players: a whole save record built from the player tables for a
// player id of the master data, new at every call. The characters are new
// records (entry count 1, the all-ungettable bond tokens) with the lowest
// experience of their table level for their rarity and the mana nodes the
// table lists; the parties are not marked edited; the account holds the
// table's currencies and name and nothing else. A player without a row in
// the account, party or character table, a character without its master
// row or a level its rarity's table lacks fails with the master map's
// ClientError 8601.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {

class PlayerRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerRepository";

  explicit PlayerRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : logicAssets_(std::move(logicAssets)) {}

  // `now`: the join and use dates, and in whole seconds (rounded up) the
  // stamina and pooled-experience times.
  std::shared_ptr<save::PlayerSaveData> getPlayerSaveData(lang::Int playerId, time::AppTime now) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::player
