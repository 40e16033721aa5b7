#pragma once

namespace vavuzav::staticinit {

// The battle scene's prebuilt states and the flip-button sectors (computed
// with the deterministic vector math), then the party screen's first
// removal key. Runs once, after the deterministic math is set up.
void initBattleSceneConstants();

}  // namespace vavuzav::staticinit
