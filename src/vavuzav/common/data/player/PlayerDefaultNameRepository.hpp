#pragma once
// A random default player name from the default name table: one draw from
// the given generator per call, so a seeded run offers the same names. An
// empty table offers the empty name and draws nothing.
#include <memory>
#include <string>
#include <string_view>

#include "vavuzav/common/data/player/PlayerDefaultNameValues.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/ListMasterTable.hpp"

namespace vavuzav::common::data::player {

VZ_LIST_MASTER_TABLE("vavuzav.common.data.player", PlayerDefaultNameTable, PlayerDefaultNameValues,
                     "/player/player_default_name");

class PlayerDefaultNameRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerDefaultNameRepository";

  PlayerDefaultNameRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                              std::shared_ptr<random::RandomNumberGenerator> random)
      : logicAssets_(std::move(logicAssets)), random_(std::move(random)) {}

  std::string getRandomName() const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<random::RandomNumberGenerator> random_;
};

}  // namespace vavuzav::common::data::player

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerDefaultNameValues);
