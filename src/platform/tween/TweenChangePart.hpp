#pragma once
// One step of a tweened floating-point value within one part of a timed
// change, as the tweening facility hands it to scene fades and transitions:
// the value reached and how far through its part the change is (0 to 1).
#include <string_view>

namespace platform::tween {

struct TweenChangePart {
  static constexpr std::string_view kTypeName = "platform.tween.TweenChangePart";
  double value = 0.0;
  double ratio = 0.0;
};

}  // namespace platform::tween
