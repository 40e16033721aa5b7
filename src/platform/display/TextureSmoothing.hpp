#pragma once
// The display framework's texture smoothing names.
#include <string_view>

namespace platform::display {

struct TextureSmoothing {
  static constexpr std::string_view NONE = "none";
  static constexpr std::string_view BILINEAR = "bilinear";
  static constexpr std::string_view TRILINEAR = "trilinear";
};

}  // namespace platform::display
