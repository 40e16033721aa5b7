#pragma once
// Reward tables:
//   clear rewards 10: Item(501, 3); 11: Element(7, 2); 12: Stone(300)
//   element map under 1: map 7 gives item 700 + element for elements 0 to 5;
//   a row under first key 2 (never read): map 7, element 0 gives item 999
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"

namespace vztest {

void putRewardTables(AbilityAssets& assets);

}  // namespace vztest
