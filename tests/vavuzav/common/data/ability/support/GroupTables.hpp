#pragma once
// Race and character tag tables for group resolution: races "human",
// "elf" and "both", tags "hero" and "both" ("both" is a key of each).
#include <memory>

#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"

namespace vztest {

void putGroupTables(AbilityAssets& assets);

std::shared_ptr<AbilityAssets> groupAssets();

}  // namespace vztest
