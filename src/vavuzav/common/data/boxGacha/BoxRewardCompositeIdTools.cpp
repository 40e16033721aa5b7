/*
 * Packs three ids into the decimal digits of one number and takes them apart again by division and
 * remainder.
 */
#include "vavuzav/common/data/boxGacha/BoxRewardCompositeIdTools.hpp"

#include <string>

#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::boxGacha {

BoxRewardCompositeId BoxRewardCompositeIdTools::make(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) {
  if (boxGachaId < 0 || boxGachaId >= 10000 || boxId < 0 || boxId >= 100 || rewardId < 0 || rewardId >= 1000) {
    throw error::ClientError(3427, "ボックス報酬の合成IDに収まらないIDです。(BoxGachaId:" + std::to_string(boxGachaId) +
                                       ", BoxId:" + std::to_string(boxId) +
                                       ", RewardId:" + std::to_string(rewardId) + ")");
  }
  // Ids 12, 3 and 45 give 1000000000 + 1200000 + 3000 + 45 = 1001203045.
  return BoxRewardCompositeId{1000000000 + boxGachaId * 100000 + boxId * 1000 + rewardId};
}

BoxRewardCompositeIdParts BoxRewardCompositeIdTools::split(BoxRewardCompositeId id) {
  // For 1001203045 the quotients floor to 10012 and 1001203; the remainders then drop the head
  // digit and the higher ids, leaving 12, 3 and 45.
  const double v = id.value;
  return {math::tolerantFloor(v / 100000) % 10000, math::tolerantFloor(v / 1000) % 100, id.value % 1000};
}

}  // namespace vavuzav::common::data::boxGacha
