#pragma once
// A button's style: a background part and a content part, each optional.
// Each holds a record of its own (which names a default as its parent) or a
// default record itself, shared; records are never copied.
#include <memory>
#include <string_view>

#include "vavuzav/ui/component/button/config/core/ButtonBackgroundConfig.hpp"
#include "vavuzav/ui/component/button/config/core/ButtonContentConfig.hpp"

namespace vavuzav::ui::component::button::config::core {

struct ButtonStyleConfig {
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.button.config.core.ButtonStyleConfig";
  std::shared_ptr<const ButtonBackgroundConfig> background;
  std::shared_ptr<const ButtonContentConfig> content;
  // Records compare by identity.
  bool operator==(const ButtonStyleConfig&) const = default;
};

}  // namespace vavuzav::ui::component::button::config::core
