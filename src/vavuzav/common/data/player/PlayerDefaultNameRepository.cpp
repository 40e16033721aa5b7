/*
 * Draws one row of the name table by index and returns its name; the table is fetched again on
 * each call.
 */
#include "vavuzav/common/data/player/PlayerDefaultNameRepository.hpp"

namespace vavuzav::common::data::player {

std::string PlayerDefaultNameRepository::getRandomName() const {
  const auto rows = logicAssets_->getMasterTable<PlayerDefaultNameTable>()->get_data().toArray();
  if (rows.empty()) return {};
  // The upper bound passed is the last index, so three rows ask for 0 to 2. With no rows it would
  // be -1, which is why the empty check comes first.
  const lang::Int index = random_->randomRange(0, static_cast<lang::Int>(rows.size()) - 1);
  return rows[static_cast<std::size_t>(index)]->name;
}

}  // namespace vavuzav::common::data::player

VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerDefaultNameValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::player, PlayerDefaultNameTable);
