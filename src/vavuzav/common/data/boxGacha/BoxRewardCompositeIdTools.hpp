#pragma once
// The id the server names one reward of one box of one box gacha by:
// 1000000000 + box gacha id x 100000 + box id x 1000 + reward id, the
// leading 1 a fixed head digit.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardCompositeId.hpp"

namespace vavuzav::common::data::boxGacha {

struct BoxRewardCompositeIdParts {
  lang::Int boxGachaId;
  lang::Int boxId;
  lang::Int rewardId;
};

struct BoxRewardCompositeIdTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxRewardCompositeIdTools";
  // Box gacha ids below 10000, box ids below 100 and reward ids below 1000
  // fit; any other id would alias another reward or leave 32 bits, and is
  // refused (3427).
  static BoxRewardCompositeId make(lang::Int boxGachaId, lang::Int boxId, lang::Int rewardId);
  static BoxRewardCompositeIdParts split(BoxRewardCompositeId id);
};

}  // namespace vavuzav::common::data::boxGacha
