#include "vavuzav/common/data/gameSystem/GameSystemUnlockRepository.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/master/generated/ServiceTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gameSystem {

namespace {

using master::generated::GameSystemUnlockTable;
using master::generated::GameSystemUnlockValues;

std::shared_ptr<const GameSystemUnlockValues> rowOf(const master::runtime::ILogicAssetContainer& assets,
                                                   std::string_view name) {
  // The table's class made once (its maker is a function object): the
  // invitation system asks at every check.
  static const auto kClass = master::runtime::MasterTableClass::of<GameSystemUnlockTable>();
  const auto found = assets.getMasterTableMaybe(kClass);
  if (!found) return nullptr;
  auto row = static_cast<GameSystemUnlockTable&>(*found).get_data().getOption(std::string(name));
  return row.isSome() ? std::move(row.get()) : nullptr;
}

}  // namespace

GameSystemUnlockRepository::GameSystemUnlockRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : assets_(std::move(assets)) {}

bool GameSystemUnlockRepository::isGameSystemUnlocked(const player::PlayerLogic& player, std::string_view name,
                                                      time::AppTime) const {
  const auto row = rowOf(*assets_, name);
  if (row == nullptr) return true;
  return player.get_rank() >= row->required_rank && player.canUnLockChapter(row->required_main_quest_id);
}

bool GameSystemUnlockRepository::namesGameSystem(std::string_view name) const { return rowOf(*assets_, name) != nullptr; }

std::string GameSystemUnlockRepository::getStillLockedMessage(std::string_view name) const {
  const auto row = rowOf(*assets_, name);
  return row == nullptr ? std::string() : row->locked_message;
}

}  // namespace vavuzav::common::data::gameSystem
