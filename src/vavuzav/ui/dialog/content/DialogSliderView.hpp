#pragma once
#include <string_view>

#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::ui::dialog::content {

struct DialogSliderView {
  static constexpr std::string_view kTypeName = "vavuzav.ui.dialog.content.DialogSliderView";
  // The stepper buttons of a slider in a dialog, 144 x 144.
  static constexpr common::geom::Rectangle STEPPER_BUTTON_SIZE{0, 0, 144, 144};
};

}  // namespace vavuzav::ui::dialog::content
