#pragma once
// The runtime's touch input mode, process-wide: whether touches on the
// screen reach the display objects as mouse input only or as individual
// touch points. The runtime starts with mouse input only; the client sets
// the mode when it lays out its view (by whether the runtime runs on a
// desktop operating system, which this machine's does).
#include <string_view>

namespace platform::runtime {

enum class TouchInputMode { MouseOnly, TouchPoint };

class TouchInput {
 public:
  static constexpr std::string_view kTypeName = "platform.runtime.TouchInput";

  static TouchInputMode inputMode() noexcept { return mode(); }
  static void setInputMode(TouchInputMode m) noexcept { mode() = m; }
  // Whether the runtime runs on a desktop operating system.
  static constexpr bool desktopSystem() noexcept { return true; }

 private:
  static TouchInputMode& mode() noexcept {
    static TouchInputMode m = TouchInputMode::MouseOnly;
    return m;
  }
};

}  // namespace platform::runtime
