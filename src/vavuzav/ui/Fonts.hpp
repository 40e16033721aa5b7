#pragma once
// The application's fonts: the default font, whose regular and bold faces
// are the machine's settings font_regular_file and font_bold_file
// (DejaVu Sans where fonts-dejavu-core puts it), embedded under its name on
// first use.
#include <string_view>

#include "vavuzav/ui/Font.hpp"

namespace vavuzav::ui {

struct Fonts {
  static constexpr std::string_view kTypeName = "vavuzav.ui.Fonts";
  static constexpr std::string_view kDefaultFontName = "DejaVu Sans";
  static const Font& defaultFont();
};

}  // namespace vavuzav::ui
