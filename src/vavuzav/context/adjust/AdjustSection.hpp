#pragma once
// The analytics section: the client's seat for an analytics service whose
// binding this client does not have, so every operation does nothing and
// the advertising id is none. It is booked in every configuration.
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/adjust/AdjustSectionForLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vavuzav::context::adjust {

class AdjustSection final : public jp::tenu::kabo::core::GearHolderImpl, public AdjustSectionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.adjust.AdjustSection";

  void trackEvent(const std::string&) override {}
  void trackEventWithCallbackParameters(const std::string&, const CallbackParameters&) override {}
  void trackRevenue(const std::string&, double, const std::string&) override {}
  void start(double) override {}
  void setDeviceToken(const std::string&) override {}
  lang::Option<std::string> getAdvertisingId() const { return lang::None; }
  static void invokeOpenUrl(const std::string&) {}
  // Forgets the link held for the service (none is ever held).
  void dispose();
  static const lang::Option<std::string>& pendingOpenUrl();
  std::string toString() const override { return "[AdjustSection]"; }

 private:
  jp::tenu::kabo::core::Absorb<global::GlobalLogicForSection> globalLogic{gear};
};

}  // namespace vavuzav::context::adjust
