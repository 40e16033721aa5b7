#pragma once
// The read-only face of the logic's touch-effect model, which the view draws
// from once it is handed over (initializeTouchEffect).
#include <string_view>

namespace vavuzav::view {

class TouchEffectPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.TouchEffectPeek";
  virtual ~TouchEffectPeek() = default;
};

}  // namespace vavuzav::view
