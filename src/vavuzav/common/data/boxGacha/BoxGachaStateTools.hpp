#pragma once
// The UI-string keys of a refused reset or close.
#include <string>
#include <string_view>

#include "vavuzav/common/data/boxGacha/BoxGachaClosableState.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaResetableState.hpp"

namespace vavuzav::common::data::boxGacha {

struct BoxGachaResetableStateTool {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxGachaResetableStateTool";
  // 3424 for Possible and Unavailable, which show no message.
  static std::string resolveCantResetMessage(BoxGachaResetableState state);
};

struct BoxGachaClosableStateTool {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxGachaClosableStateTool";
  // 3426 for Possible and Unavailable, which show no message.
  static std::string resolveCantCloseMessage(BoxGachaClosableState state);
};

}  // namespace vavuzav::common::data::boxGacha
