/*
 * Puts a named marker node on the display root, using that name to recognise one already there.
 */
#include "vavuzav/context/top/InnerTestTools.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/display/DisplayNode.hpp"

namespace vavuzav::context::top {

void InnerTestTools::drawInnerTip(platform::display::DisplayNode& root) {
  const auto& children = root.children();
  if (std::any_of(children.begin(), children.end(), [](const auto& c) { return c && c->name() == kTipName; })) return;
  auto tip = std::make_shared<platform::display::DisplayNode>(std::string(kTipName));
  // Without this the marker, lying on top, could take presses meant for nodes below.
  tip->touchable = false;
  root.addChild(tip);
}

}  // namespace vavuzav::context::top
