#pragma once
// What a button is created from: a rectangular (Box) or circular (Circle)
// button with its style. The shape comes from the form alone.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/ui/component/button/config/core/ButtonStyleConfig.hpp"

namespace vavuzav::ui::component::button::config::core {

namespace ButtonConfig_ {
struct Box {
  ButtonStyleConfig value;
  auto tie() const { return std::tie(value); }
  bool operator==(const Box&) const = default;
};
struct Circle {
  ButtonStyleConfig value;
  auto tie() const { return std::tie(value); }
  bool operator==(const Circle&) const = default;
};
}  // namespace ButtonConfig_

struct ButtonConfig : lang::Enum<ButtonConfig_::Box, ButtonConfig_::Circle> {
  using Enum::Enum;
  using Box = ButtonConfig_::Box;
  using Circle = ButtonConfig_::Circle;
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.button.config.core.ButtonConfig";
  static constexpr std::array<std::string_view, 2> kConstructors{"Box", "Circle"};

  const ButtonStyleConfig& style() const {
    return visit([](const auto& c) -> const ButtonStyleConfig& { return c.value; });
  }
};

}  // namespace vavuzav::ui::component::button::config::core
