#pragma once
// The analytics section as the root logic and the debug tools see it:
// event and revenue tracking, the start call and the push device token.
#include <map>
#include <string>
#include <string_view>

namespace vavuzav::context::adjust {

class AdjustSectionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.adjust.AdjustSectionForLogic";
  using CallbackParameters = std::map<std::string, std::string>;

  virtual ~AdjustSectionForLogic() = default;
  virtual void trackEvent(const std::string& eventKey) = 0;
  virtual void trackEventWithCallbackParameters(const std::string& eventKey, const CallbackParameters& parameters) = 0;
  virtual void trackRevenue(const std::string& eventKey, double amount, const std::string& currency) = 0;
  virtual void start(double environment) = 0;
  virtual void setDeviceToken(const std::string& token) = 0;
};

}  // namespace vavuzav::context::adjust
