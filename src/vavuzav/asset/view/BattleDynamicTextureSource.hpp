#pragma once
// A battle label drawn from text: the path its texture is found under, and
// the function that draws it into a new transparent bitmap on each call.
#include <functional>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.hpp"

namespace vavuzav::asset::view {

struct BattleDynamicTextureSource {
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.BattleDynamicTextureSource";
  std::string path;
  std::function<platform::display::Bitmap()> func;
};

}  // namespace vavuzav::asset::view
