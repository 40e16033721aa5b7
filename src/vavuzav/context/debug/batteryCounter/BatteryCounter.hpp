#pragma once
// The battery measuring run: a line per change of the battery level
// ("%Y-%m-%d %H:%M:%S,level", device-local time, the level in its shortest
// decimal form), the run's own Stop once the level has fallen by the
// volume from the run's first report, and at the stop one misc log of the
// lines. The top object books it only with the developer overlay.
//
// A run holds the battery section's level handler and one of its polling
// uses from start to stop: the stop gives both back, so the battery is not
// polled for the rest of the client's run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/battery/BatterySection.hpp"
#include "vavuzav/context/debug/MisclogChannel.hpp"
#include "vavuzav/context/debug/MisclogRecord.hpp"

namespace vavuzav::context::debug::batteryCounter {

class BatteryCounter final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.batteryCounter.BatteryCounter";
  using Lines = std::vector<std::string>;
  using LogDispatcher = jp::tenu::kabo::core::handler::GenericGearDispatcher<const Lines&>;

  explicit BatteryCounter(MisclogChannel channel);

  void startCount(const std::string& tag, double volume);
  void stopCount();
  // Called with all the run's lines after each new one.
  jp::tenu::kabo::core::handler::CancelKeyPtr addLogHandler(std::function<void(const Lines&)> listener);
  void removeLogHandler(const jp::tenu::kabo::core::handler::CancelKeyPtr& key);

  // The record the stop uploads, as of now.
  MisclogRecord record() const;
  // The line of a level at a time (ms since the epoch, device zone).
  static std::string line(double nowMs, double level);
  const Lines& logs() const noexcept { return logs_; }
  bool measuring() const noexcept { return handlerCancelKey_ != nullptr; }
  std::string toString() const override { return "[BatteryCounter]"; }

 private:
  void batteryInfoHandler(double level);
  void addLine(std::string text);

  MisclogChannel channel_;
  std::string tag_;
  double volume_ = 0;
  double initialBatteryLevel_ = 0;
  double previousBatteryLevel_ = -1;
  Lines logs_;
  jp::tenu::util::Note note_;
  LogDispatcher logDispatcher_;
  jp::tenu::kabo::core::handler::CancelKeyPtr handlerCancelKey_;
  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<battery::BatterySection> battery{gear};
};

}  // namespace vavuzav::context::debug::batteryCounter
