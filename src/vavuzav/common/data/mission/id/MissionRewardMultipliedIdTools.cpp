/*
 * Packs a mission id and a stage into one reward id.
 */
#include "vavuzav/common/data/mission/id/MissionRewardMultipliedIdTools.hpp"

#include <array>

#include "vavuzav/common/math/MixedRadix.hpp"

namespace vavuzav::common::data::mission::id {

lang::Int MissionRewardMultipliedIdTools::multiplied(std::span<const lang::Int> factors,
                                                     std::span<const lang::Int> parts) {
  // Takes the wrapped result: mission 2147484, stage 0 exceeds 32 bits and comes out as
  // -2147483296.
  return math::composeMixedRadix(factors, parts, "a mission reward id takes one part more than factors").wrapped;
}

lang::Int MissionRewardMultipliedIdTools::create(lang::Int missionId, lang::Int stage) {
  // One factor joins two parts: 12 and 3 give 12 x 1000 + 3 = 12003.
  const std::array<lang::Int, 1> factors{STAGE_RADIX};
  const std::array<lang::Int, 2> parts{missionId, stage};
  return multiplied(factors, parts);
}

}  // namespace vavuzav::common::data::mission::id
