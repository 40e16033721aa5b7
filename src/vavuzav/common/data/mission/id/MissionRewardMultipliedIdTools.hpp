#pragma once
// The packing of a stage reward id: mission id x 1000 + stage, in 32 bits
// that wrap. A stage of 1000 or more runs into the next mission's ids;
// nothing refuses it.
#include <span>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::mission::id {

struct MissionRewardMultipliedIdTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.id.MissionRewardMultipliedIdTools";
  static constexpr lang::Int STAGE_RADIX = 1000;

  // One part more than factors (lang::TextError otherwise).
  static lang::Int multiplied(std::span<const lang::Int> factors, std::span<const lang::Int> parts);
  static lang::Int create(lang::Int missionId, lang::Int stage);
};

}  // namespace vavuzav::common::data::mission::id
