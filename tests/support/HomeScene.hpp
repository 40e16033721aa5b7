#pragma once
// The home scene without a saved state, for a test that only enters a game
// scene: made in HomeScene.cpp, so that such a test includes the scene
// enumeration's declaration, not its 127 payloads.
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"

namespace vztest {

const vavuzav::common::data::scene::SceneKind& homeScene();

}  // namespace vztest
