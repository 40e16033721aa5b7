#pragma once
// A font of the application, by the name text formats give.
#include <string>
#include <string_view>

namespace vavuzav::ui {

struct Font {
  static constexpr std::string_view kTypeName = "vavuzav.ui.Font";
  std::string fontName;
};

}  // namespace vavuzav::ui
