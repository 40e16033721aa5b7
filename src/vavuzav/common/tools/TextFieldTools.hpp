#pragma once
#include "platform/display/FittableTextField.hpp"

namespace vavuzav::common::tools {

struct TextFieldTools {
  // Lowers the font one point at a time (the smallest applied size being 5)
  // until the text fits the field less 4 pixels each way.
  static void autoScale(platform::display::FittableTextField& field, bool html);
};

}  // namespace vavuzav::common::tools
