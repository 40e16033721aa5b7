#pragma once
// A picture built into the application (an embedded PNG) as a bitmap.
#include <string_view>

#include "platform/display/Bitmap.hpp"

namespace vavuzav::asset::view {

struct BuiltinBitmap {
  // The decoded PNG of the embedded path; a plain error when it is missing
  // or does not decode, which only a broken build can cause.
  static platform::display::Bitmap decode(std::string_view path);
};

}  // namespace vavuzav::asset::view
