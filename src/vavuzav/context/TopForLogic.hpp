#pragma once
// The part of the top object that the root logic may use.
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"

namespace vavuzav::context {

class TopForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.TopForLogic";
  virtual ~TopForLogic() = default;
  virtual void startFpsMeasuring(const std::string& category) = 0;
  virtual void stopFpsMeasuring() = 0;
  virtual void startBatteryMeasuring(const std::string& tag, double volume) = 0;
  virtual void stopBatteryMeasuring() = 0;
  virtual void showStats() = 0;
  virtual void hideStats() = 0;
  // After loaded player data are applied: the developer overlay shows its
  // button (nothing without the overlay).
  virtual void setGMButtonVisible() = 0;
  // The next active frame drops the backlog and takes exactly one step.
  virtual void resetRestFrame() = 0;
  // Starts the whole client again once the frame ends, replaying the log
  // when one is given.
  virtual void restartClient(const lang::Option<reproduce::ReproduceLogEntry>& replayLog) = 0;
};

}  // namespace vavuzav::context
