/*
 * Builds the text form of a placed box: its size as it stands in the bin, then the turn.
 */
#include "packing/core/RotatableRectangle.hpp"

namespace packing::core {

std::string RotatableRectangle::toString() const {
  return "[RotatableRectangle(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + ", " +
         std::to_string(height) + ", " + (rotated ? "true" : "false") + ")]";
}

}  // namespace packing::core
