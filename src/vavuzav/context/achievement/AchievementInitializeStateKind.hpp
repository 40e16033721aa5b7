#pragma once
// How far the game-services kit has started, for the whole process.
namespace vavuzav::context::achievement {

enum class AchievementInitializeStateKind { Uninitialized, Initializing, Initialized };

}  // namespace vavuzav::context::achievement
