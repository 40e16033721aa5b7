#pragma once
// One named record of a class of button records, for screens that list
// them (the button test) and for checks over every record.
#include <memory>
#include <string_view>

#include "vavuzav/ui/component/button/config/core/ButtonBackgroundConfig.hpp"
#include "vavuzav/ui/component/button/config/core/ButtonContentConfig.hpp"

namespace vavuzav::ui::component::button::config::core {

// A button (Box, Circle), a bare style, or a bare background or content record.
enum class ButtonPresetForm { Box, Circle, Style, Background, Content };

struct ButtonPresetEntry {
  std::string_view name;
  ButtonPresetForm form;
  std::shared_ptr<const ButtonBackgroundConfig> background;  // null: none
  std::shared_ptr<const ButtonContentConfig> content;        // null: none
};

}  // namespace vavuzav::ui::component::button::config::core
