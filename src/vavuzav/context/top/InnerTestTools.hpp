#pragma once
// The internal-test notice: a marker drawn over everything on the display
// root of a build handed out for internal tests, so that screenshots of it
// are told from the release's.
#include <string_view>

namespace platform::display {
class DisplayNode;
}

namespace vavuzav::context::top {

class InnerTestTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.top.InnerTestTools";
  // The marker's node name on the display root.
  static constexpr std::string_view kTipName = "innerTestTip";

  // Adds the marker as the root's topmost child, once per root: a restart
  // draws onto the same root, which keeps the marker of the first start.
  // It takes no presses.
  static void drawInnerTip(platform::display::DisplayNode& root);
};

}  // namespace vavuzav::context::top
