#pragma once
// The standard look of a carousel: transparent side arrows, the page
// indicator 32 pixels up, one page visible at a time, no crossfade.
#include <optional>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/ui/component/carousel/appearance/CarouselSideButtonStyle.hpp"

namespace vavuzav::ui::component::carousel::appearance {

struct CarouselAppearanceConfig {
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.carousel.appearance.CarouselAppearanceConfig";
  // None: no side arrows.
  std::optional<CarouselSideButtonStyle> sideArrowStyle;
  bool indicatorVisibility = false;
  std::string_view indicatorOnImageId;
  std::string_view indicatorOffImageId;
  lang::Int sideArrowAlign = 0;
  lang::Int sideArrowOffsetY = 0;
  lang::Int indicatorOffsetY = 0;
  lang::Int sideArrowOutsideOffset = 0;
  lang::Int diagonalOffset = 0;
  bool crossfade = false;
  lang::Int visiblePageCountForLeft = 0;
  lang::Int visiblePageCountForRight = 0;
};

struct CarouselAppearancePreset {
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.carousel.appearance.CarouselAppearancePreset";
  static constexpr CarouselAppearanceConfig normal{
      CarouselSideButtonStyle::Transparent,
      true,
      "scene/general/sprite_sheet/component-assets/carousel_indicator_on",
      "scene/general/sprite_sheet/component-assets/carousel_indicator_off",
      1,
      0,
      -32,
      0,
      0,
      false,
      0,
      0,
  };
};

}  // namespace vavuzav::ui::component::carousel::appearance
