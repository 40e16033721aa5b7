#pragma once
// Built into the application: the picture of a positive button. A placeholder of
// our own, 160 x 56 pixels: green, lighter in its top half, with a dark outline
// and cut corners. Drawn by
// tools/pictures/draw_builtin_pictures.py into
// data/embed/ui/builtin/positive_button.png.
#include <string_view>

#include "platform/display/Bitmap.hpp"

namespace vavuzav::asset::view {

class PositiveButtonBitmapData final : public platform::display::Bitmap {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.PositiveButtonBitmapData";
  static constexpr std::string_view kPath = "ui/builtin/positive_button";
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 56;
  PositiveButtonBitmapData();
};

}  // namespace vavuzav::asset::view
