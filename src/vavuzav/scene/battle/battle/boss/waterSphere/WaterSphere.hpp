#pragma once
// The water-sphere boss's shared state value: the state it starts in,
// built once at start-up.
#include <string_view>

namespace vavuzav::scene::battle::battle::boss::waterSphere {

// The boss's state names and kinds, as far as its start needs them.
enum class StateName { Initialing };
enum class StateType { Normal };

struct WaterSphereState {
  StateName name = StateName::Initialing;
  StateType type = StateType::Normal;
  bool operator==(const WaterSphereState&) const = default;
};

struct WaterSphere {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.boss.waterSphere.WaterSphere";
  // {Initialing, Normal}.
  static const WaterSphereState& INITIAL_STATE() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::battle::battle::boss::waterSphere
