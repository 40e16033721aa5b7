#pragma once
// The screen size section as the other sections and the developer panels
// see it: where the logical portrait layout (1080 x 1920 layout units)
// stands on the device's screen, and the image scale chosen for the
// device (readable from construction on, before the section starts).
#include <string_view>

#include "vavuzav/context/screen/ImageScale.hpp"

namespace vavuzav::context::screen {

class ScreenSizeForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.screen.ScreenSizeForSection";
  virtual ~ScreenSizeForSection() = default;

  // The layout's horizontal offset on the screen, in screen pixels.
  virtual double orientX() const = 0;
  // Screen pixels per layout unit.
  virtual double scale() const = 0;
  // The safe area's margins at the top and the bottom, in layout units.
  virtual double safeAreaTopMargin() const = 0;
  virtual double safeAreaBottomMargin() const = 0;
  // The screen's size, in screen pixels.
  virtual double screenWidth() const = 0;
  virtual double screenHeight() const = 0;
  // The medium (full) or the small image scale; the server requests say
  // "RESOLUTION" "small" for the small one.
  virtual ImageScale imageScale() const = 0;

 protected:
  ScreenSizeForSection() = default;
  ScreenSizeForSection(const ScreenSizeForSection&) = default;
  ScreenSizeForSection& operator=(const ScreenSizeForSection&) = default;
};

}  // namespace vavuzav::context::screen
