#pragma once
// What the client's code asks of every animation, whatever it was made
// from: the frame shown, the colour effects of its parts (white, red,
// black, the default colour offset), the parts' mesh style, texture
// smoothing and tint, and a pixel-snap scale. Frames count from 1.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/MeshStyle.hpp"

namespace velmiro::animation {

class IAnimation {
 public:
  virtual ~IAnimation() = default;

  virtual void gotoAndStop(lang::Int frame) = 0;
  virtual void white(bool on) = 0;
  virtual void red(bool on) = 0;
  virtual void black(double strength) = 0;
  virtual void setDefaultColorOffset(double r, double g, double b) = 0;
  // Each gives its argument back.
  virtual std::shared_ptr<platform::display::MeshStyle> set_style(
      std::shared_ptr<platform::display::MeshStyle> style) = 0;
  virtual std::string set_smoothing(std::string_view smoothing) = 0;
  virtual double set_pixelSnapScale(double scale) = 0;
  virtual double get_pixelSnapScale() const = 0;
  // A colour 0xRRGGBB multiplied into every part.
  virtual lang::Int set_color(lang::Int color) = 0;
  virtual lang::Int get_color() const = 0;
};

}  // namespace velmiro::animation
