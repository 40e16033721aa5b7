#pragma once
// Built into the application: the base picture of a general window. A placeholder of
// our own, 64 x 64 pixels: a dark translucent panel with a light two-pixel
// border and cut corners, stretched by its user. Drawn by
// tools/pictures/draw_builtin_pictures.py into
// data/embed/ui/builtin/general_window_base.png.
#include <string_view>

#include "platform/display/Bitmap.hpp"

namespace vavuzav::asset::view {

class GeneralWindowBaseBitmapData final : public platform::display::Bitmap {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.GeneralWindowBaseBitmapData";
  static constexpr std::string_view kPath = "ui/builtin/general_window_base";
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 64;
  GeneralWindowBaseBitmapData();
};

}  // namespace vavuzav::asset::view
