/*
 * Keeps the boss's start state in an optional that initStatic fills; INITIAL_STATE dereferences it
 * without a check, so initStatic must run first.
 */
#include "vavuzav/scene/battle/battle/boss/waterSphere/WaterSphere.hpp"

#include <optional>

namespace vavuzav::scene::battle::battle::boss::waterSphere {

namespace {
std::optional<WaterSphereState> initial;
}  // namespace

const WaterSphereState& WaterSphere::INITIAL_STATE() noexcept { return *initial; }

void WaterSphere::initStatic() { initial.emplace(WaterSphereState{StateName::Initialing, StateType::Normal}); }

}  // namespace vavuzav::scene::battle::battle::boss::waterSphere
