#pragma once
// What may be asked of the battery section: polling on and off (counted:
// every start needs its stop) and one report now.
#include <string_view>

namespace vavuzav::context::battery {

class BatterySectionOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.battery.BatterySectionOrder";
  virtual ~BatterySectionOrder() = default;
  virtual void startPolling() = 0;
  virtual void stopPolling() = 0;
  virtual void getBatteryInfo() = 0;
};

}  // namespace vavuzav::context::battery
