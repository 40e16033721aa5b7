#pragma once
// The screen size section's stand-in: the layout fills a portrait screen
// of exactly its size, 1080 x 1920 pixels at one pixel per layout unit,
// with no offset and no safe-area margins, at the medium (full) image
// scale.
#include <string_view>

#include "vavuzav/context/screen/ScreenSizeForSection.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class ScreenSizeSection final : public StandInSection, public screen::ScreenSizeForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.ScreenSizeSection";
  ScreenSizeSection() : StandInSection("ScreenSizeSection") {}

  double orientX() const override { return 0; }
  double scale() const override { return 1; }
  double safeAreaTopMargin() const override { return 0; }
  double safeAreaBottomMargin() const override { return 0; }
  double screenWidth() const override { return 1080; }
  double screenHeight() const override { return 1920; }
  screen::ImageScale imageScale() const override { return screen::ImageScale::Medium; }
};

}  // namespace vavuzav::context::standin
