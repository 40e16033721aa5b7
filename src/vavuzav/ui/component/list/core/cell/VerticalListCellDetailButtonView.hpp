#pragma once
#include <string_view>

#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::ui::component::list::core::cell {

struct VerticalListCellDetailButtonView {
  static constexpr std::string_view kTypeName =
      "vavuzav.ui.component.list.core.cell.VerticalListCellDetailButtonView";
  // The detail button of a list cell: 72 wide, as high as a 200-pixel cell.
  static constexpr common::geom::Rectangle BUTTON_RECTANGLE{0, 0, 72, 200};
};

}  // namespace vavuzav::ui::component::list::core::cell
