#pragma once
// The battery section: reads the device battery through the vendor's
// battery extension and tells the logic (SectionCommand.Battery) whenever
// the level (the reported percentage / 100) or the state changes. It asks
// for one report when it runs, one at every start of polling and, while
// polling is held on, one on every 121st active frame (the top object
// calls asyncUpdate only while the application is active). Every report,
// changed or not, goes to the registered handlers with the level. On a
// device without battery support every operation does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/battery/BatterySectionForLogic.hpp"

namespace vavuzav::context::battery {

class BatterySection final : public jp::tenu::kabo::core::GearHolderImpl, public BatterySectionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.battery.BatterySection";
  // Frames counted between two polled requests.
  static constexpr lang::Int kPollingFrames = 120;
  using Dispatcher = jp::tenu::kabo::core::handler::GenericGearDispatcher<double>;

  BatterySection();

  void startPolling() override;
  void stopPolling() override;
  void getBatteryInfo() override;
  void asyncUpdate();

  jp::tenu::kabo::core::handler::CancelKeyPtr addBatteryInfoReceiveHandler(std::function<void(double)> handler);
  void removeBatteryInfoReceiveHandler(const jp::tenu::kabo::core::handler::CancelKeyPtr& key);
  static double getNormalizedBatteryLevel(double percent) { return percent / 100; }
  // One report of the extension: the level in percent and the state code.
  void batteryInfoHandler(double percent, lang::Int state);

  bool isSupported() const noexcept { return isSupported_; }
  bool pollingEnabled() const noexcept { return pollingEnabled_; }
  lang::Int pollingFrameCount() const noexcept { return pollingFrames_; }
  lang::Int pollingCount() const noexcept { return pollingCount_; }
  double batteryLevel() const noexcept { return batteryLevel_; }
  lang::Int batteryState() const noexcept { return batteryState_; }
  std::string toString() const override { return "[BatterySection]"; }

 private:
  void run();
  void disposeEvent();

  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  std::shared_ptr<platform::extension::ExtensionContext> core_;
  std::shared_ptr<platform::extension::ExtensionContext> battery_;
  std::uint64_t statusListener_ = 0;
  // Disable, or Enable with the frames counted since the last request.
  bool pollingEnabled_ = false;
  lang::Int pollingFrames_ = 0;
  lang::Int pollingCount_ = 0;
  bool isSupported_ = false;
  lang::Int batteryState_ = 0;
  double batteryLevel_ = -1;
  std::unique_ptr<Dispatcher> batteryInfoReceiveDispatcher_;
};

}  // namespace vavuzav::context::battery
