#pragma once
// Transit-pod states shared by every battle, built once at start-up.
#include <string_view>

#include "vavuzav/scene/battle/battle/zone/transitPod/TransitPodState.hpp"

namespace vavuzav::scene::battle::battle::zone::transitPod {

struct TransitPodStateDefaults {
  static constexpr std::string_view kTypeName =
      "vavuzav.scene.battle.battle.zone.transitPod.TransitPodStateDefaults";
  static const TransitPodState& TRANSIT_POD_STATE_CLOSED() noexcept;
  // Opening, with its counter at 0.
  static const TransitPodState& TRANSIT_POD_STATE_OPENING() noexcept;
  static const TransitPodState& TRANSIT_POD_STATE_OPENED() noexcept;
  static const TransitPodState& TRANSIT_POD_STATE_INVALID() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::battle::battle::zone::transitPod
