#pragma once
// The rank labels of the score gauge, ranks C, B, A, S and SS at 0 to 4.
#include <array>
#include <string_view>

namespace vavuzav::ui::component::scoreGauge::display {

struct RankText {
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.scoreGauge.display.RankText";
  static constexpr std::array<std::string_view, 5> IMAGES{
      "scene/general/sprite_sheet/component-assets/score_gauge_label_c",
      "scene/general/sprite_sheet/component-assets/score_gauge_label_b",
      "scene/general/sprite_sheet/component-assets/score_gauge_label_a",
      "scene/general/sprite_sheet/component-assets/score_gauge_label_s",
      "scene/general/sprite_sheet/component-assets/score_gauge_label_ss"};
};

}  // namespace vavuzav::ui::component::scoreGauge::display
