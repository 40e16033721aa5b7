/*
 * Hands named pairs of blend factors to the framework's blend mode registry and keeps no table of
 * its own.
 */
#include "velmiro/animation/parts/BlendModeTools.hpp"

namespace velmiro::animation::parts {

using platform::display::BlendFactor;

void BlendModeTools::registerCustomBlendMode() {
  register_(OVERLAY_LIKE, BlendFactor::DestinationColor, BlendFactor::DestinationAlpha);
}

const platform::display::BlendModeEntry& BlendModeTools::register_(std::string_view name, BlendFactor sourceFactor,
                                                                   BlendFactor destinationFactor) {
  // The returned reference is the framework's, passed on without a copy.
  return platform::display::BlendModes::register_(name, sourceFactor, destinationFactor);
}

}  // namespace velmiro::animation::parts
