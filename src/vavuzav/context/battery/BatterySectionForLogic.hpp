#pragma once
// The battery section as the root logic is handed it.
#include <string_view>

#include "vavuzav/context/battery/BatterySectionOrder.hpp"

namespace vavuzav::context::battery {

class BatterySectionForLogic : public BatterySectionOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.battery.BatterySectionForLogic";
};

}  // namespace vavuzav::context::battery
