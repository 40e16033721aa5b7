/*
 * Packs three ids into one decimal number and takes them apart again. Both directions refuse
 * values outside their ranges, so split() of what compose() returned gives the same three parts.
 */
#include "vavuzav/context/remote/dummy/DummyRewardCompositeId.hpp"

#include <string>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

constexpr lang::Int kBase = 1'000'000'000;
constexpr lang::Int kLast = 1'999'999'999;
constexpr lang::Int kOutOfRangeCode = 10000;

}  // namespace

lang::Int DummyRewardCompositeId::compose(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId) {
  if (boxGachaId < 0 || boxGachaId > 9999 || boxId < 0 || boxId > 99 || rewardId < 0 || rewardId > 999) {
    throw error::ClientError(kOutOfRangeCode, "reward composite id cannot hold box gacha " +
                                                  std::to_string(boxGachaId) + ", box " + std::to_string(boxId) +
                                                  ", reward " + std::to_string(rewardId));
  }
  // Box gacha 12, box 3, reward 45 give 1,000,000,000 + 1,200,000 + 3,000 + 45 = 1,001,203,045.
  return kBase + boxGachaId * 100'000 + boxId * 1'000 + rewardId;
}

DummyRewardCompositeId DummyRewardCompositeId::split(lang::Int compositeId) {
  if (compositeId < kBase || compositeId > kLast) {
    throw error::ClientError(kOutOfRangeCode, "reward composite id out of range: " + std::to_string(compositeId));
  }
  // The modulo 10,000 drops the leading 1 of the base: 1,001,203,045 / 100,000 = 10,012, which
  // leaves 12.
  return {(compositeId / 100'000) % 10'000, (compositeId / 1'000) % 100, compositeId % 1'000};
}

}  // namespace vavuzav::context::remote::dummy
