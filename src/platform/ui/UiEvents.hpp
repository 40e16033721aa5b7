#pragma once
// The type names of the events the kit's controls raise on themselves
// (platform::display::NodeEvent): a click of a button, radio button or
// check box; an item chosen in a list or combo box; a slider moved; a key
// pressed inside an input text (with its code).
#include <string_view>

namespace platform::ui {

struct UiEvents {
  static constexpr std::string_view kClick = "click";
  static constexpr std::string_view kSelect = "select";
  static constexpr std::string_view kChange = "change";
  static constexpr std::string_view kKeyDown = "keyDown";
};

}  // namespace platform::ui
