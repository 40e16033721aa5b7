#include "vavuzav/common/data/gameSystem/GameSystemUnlockRepository.hpp"

#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/master/generated/ServiceTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gameSystem {

namespace {

using master::generated::GameSystemUnlockTable;
using master::generated::GameSystemUnlockValues;

std::shared_ptr<const GameSystemUnlockValues> tableRowOf(const master::runtime::ILogicAssetContainer& assets,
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

const GameSystemUnlockRepository::Row& GameSystemUnlockRepository::findRow(std::string_view name) const {
  const std::uint64_t version = assets_->masterTablesVersion();
  if (version != 0) {
    for (std::size_t i = 0; i < kKeptRows; ++i) {
      const KeptRow& k = kept_[i];
      if (k.version == version && k.name == name) {
        lastKept_ = i;
        return k.row;
      }
    }
  }
  // A lookup that fails (a table still loading) keeps nothing; one that
  // changed the tables is kept under no version.
  Row row = tableRowOf(*assets_, name);
  lastKept_ = nextKept_;
  KeptRow& slot = kept_[nextKept_];
  nextKept_ = (nextKept_ + 1) % kKeptRows;
  slot.version = version != 0 && assets_->masterTablesVersion() == version ? version : 0;
  slot.name.assign(name);
  slot.row = std::move(row);
  return slot.row;
}

bool GameSystemUnlockRepository::isGameSystemUnlocked(const player::PlayerLogic& player, std::string_view name,
                                                      time::AppTime) const {
  const Row& row = rowOf(name);
  if (row == nullptr) return true;
  // Read before the player is asked: the kept row may be replaced meanwhile.
  const auto rank = row->required_rank;
  const auto quest = row->required_main_quest_id;
  return player.get_rank() >= rank && player.canUnLockChapter(quest);
}

std::string GameSystemUnlockRepository::getStillLockedMessage(std::string_view name) const {
  const Row& row = rowOf(name);
  return row == nullptr ? std::string() : row->locked_message;
}

}  // namespace vavuzav::common::data::gameSystem
