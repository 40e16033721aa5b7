#pragma once
// The logic's running time: the server time the logic was last set to and
// how far it has run since, in milliseconds. The application time game rules
// read is their sum. Held in the logic status (so in snapshots); each logic
// step advances it by one step of 1000/60 ms.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Show.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::context::clock {

class ComplexTime {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.ComplexTime";
  static constexpr double kStepMs = 1000.0 / 60.0;

  common::time::AppTime serverTime;
  double elapsedTime = 0;

  ComplexTime() = default;
  ComplexTime(common::time::AppTime serverTime, double elapsedTime) : serverTime(serverTime), elapsedTime(elapsedTime) {}

  // Server time plus elapsed time; ClientError 2026 when that is NaN.
  common::time::AppTime getAppTime() const { return common::time::AppTime::make(serverTime.ms() + elapsedTime); }
  // One logic step.
  void update() { elapsedTime += kStepMs; }

  auto tie() const { return std::tie(serverTime, elapsedTime); }
  template <class = void>
  std::string toString() const {
    return lang::showFields(std::array<std::string_view, 2>{"serverTime", "elapsedTime"}, tie());
  }
  bool operator==(const ComplexTime&) const = default;
};

}  // namespace vavuzav::context::clock
