#pragma once
// A glow around (or, inner, within) what is drawn: the drawn alpha blurred
// by a box of blurX x blurY pixels (quality: how many passes), scaled by
// the strength and clamped, in the glow's colour and alpha. The outer glow
// goes under the drawing; knockout leaves the glow alone.
#include <cstdint>

#include "platform/display/Bitmap.hpp"

namespace platform::display {

struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;

  // Applies the glow to the whole bitmap in place (its full rectangle as
  // source, written at the origin).
  void applyTo(Bitmap& bitmap) const;
};

}  // namespace platform::display
