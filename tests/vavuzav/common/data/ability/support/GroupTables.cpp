/*
 * Supplies the race and tag tables behind group ids; groupAssets returns a fresh container each
 * time, so lookup counts are not shared between tests.
 */
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

#include <memory>

namespace vztest {

void putGroupTables(AbilityAssets& assets) {
  assets.put<vavuzav::common::data::ability::RaceTable>("#id,name\nhuman,H\nelf,E\nboth,B\nUnknown,U\n");
  assets.put<vavuzav::common::data::ability::CharacterTagTable>("#id,name\nhero,H\nboth,B\n");
}

std::shared_ptr<AbilityAssets> groupAssets() {
  auto a = std::make_shared<AbilityAssets>();
  putGroupTables(*a);
  return a;
}

}  // namespace vztest
