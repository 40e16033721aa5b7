#pragma once
// A box capsule's reward composite id:
//   1,000,000,000 + boxGachaId * 100,000 + boxId * 1,000 + rewardId
// with boxGachaId 0..9999, boxId 0..99 and rewardId 0..999, so every id lies
// in 1,000,000,000..1,999,999,999 and fits 32 bits. An id or a part outside
// those ranges would alias another reward or overflow: ClientError 10000.
#include "lang/Int.hpp"

namespace vavuzav::context::remote::dummy {

struct DummyRewardCompositeId {
  lang::Int boxGachaId = 0;
  lang::Int boxId = 0;
  lang::Int rewardId = 0;

  static lang::Int compose(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId);
  static DummyRewardCompositeId split(lang::Int compositeId);

  friend bool operator==(const DummyRewardCompositeId&, const DummyRewardCompositeId&) = default;
};

}  // namespace vavuzav::context::remote::dummy
