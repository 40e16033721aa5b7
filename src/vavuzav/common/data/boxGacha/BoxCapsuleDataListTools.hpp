#pragma once
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleDataFwd.hpp"

namespace vavuzav::common::data::boxGacha {

struct BoxCapsuleDataListTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxCapsuleDataListTools";
  // The result panel: feature kind 0, then 1, then 2; any other kind as 0.
  static lang::Int sortForResultPanel(const BoxCapsuleData& a, const BoxCapsuleData& b);
};

}  // namespace vavuzav::common::data::boxGacha
