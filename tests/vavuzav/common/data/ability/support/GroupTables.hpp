#pragma once
// Race and character tag tables for group resolution: races "human",
// "elf" and "both", tags "hero" and "both" ("both" is a key of each).
#include <memory>

#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"

namespace vztest {

inline void putGroupTables(AbilityAssets& assets) {
  assets.put<vavuzav::common::data::ability::RaceTable>("#id,name\nhuman,H\nelf,E\nboth,B\nUnknown,U\n");
  assets.put<vavuzav::common::data::ability::CharacterTagTable>("#id,name\nhero,H\nboth,B\n");
}

inline std::shared_ptr<AbilityAssets> groupAssets() {
  auto a = std::make_shared<AbilityAssets>();
  putGroupTables(*a);
  return a;
}

}  // namespace vztest
