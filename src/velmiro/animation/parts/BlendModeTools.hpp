#pragma once
// The part blend modes on the display framework: the one custom mode that
// parts with blend code Overlay are drawn under, and registration of named
// modes.
#include <string_view>

#include "platform/display/BlendModes.hpp"

namespace velmiro::animation::parts {

class BlendModeTools {
 public:
  static constexpr std::string_view OVERLAY_LIKE = "overlay_like";

  // Registers "overlay_like": source × destination colour + destination ×
  // destination alpha on every channel. The start-up routine calls it once,
  // before any part can be drawn.
  static void registerCustomBlendMode();
  // Registers any named mode and gives the framework's entry of it.
  static const platform::display::BlendModeEntry& register_(std::string_view name,
                                                            platform::display::BlendFactor sourceFactor,
                                                            platform::display::BlendFactor destinationFactor);
};

}  // namespace velmiro::animation::parts
