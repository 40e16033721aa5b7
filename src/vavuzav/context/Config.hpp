#pragma once
// The layout and style settings of a developer control panel
// (DebugPanelContainer), a plain record: copies are deep.
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/geom/Point2D.hpp"

namespace vavuzav::context {

struct Config {
  static constexpr std::string_view kTypeName = "vavuzav.context.Config";

  // The page-button row stands at y = 1920 - this; the gap after each page
  // button; part of a column's bottom reserve.
  lang::Int radioButtonOffset = 30;
  // Kit-wide: draw with embedded fonts.
  bool embedFonts = false;
  // Kit-wide label text colour, 24-bit RGB.
  std::uint32_t fontColor = 0;
  // Kit-wide font size.
  double fontSize = 12;
  // Height factor of push buttons and update buttons.
  double buttonHeightScale = 2;
  // Factor of every control's scale (of the combo box's size instead).
  double scale = 1;
  // 0 left, 1 right.
  lang::Int alignH = 0;
  // A size (width as x, height as y) its creator may keep with the
  // settings; the panel never reads it.
  lang::Option<common::geom::Point2D> size;
  // Gap added after each control in the flow.
  lang::Int childMargin = 5;
  // Margin at the area edges, gap between columns, margin of the background.
  lang::Int padding = 10;

  Config clone() const { return *this; }
};

}  // namespace vavuzav::context
