#pragma once

namespace vavuzav::staticinit {

// The patterns of the game rules (currency codes of store locale ids, deep
// links); the kinds, keys and limits are schema or class constants fixed at
// build time. Runs once.
void initGameRuleConstants();

}  // namespace vavuzav::staticinit
