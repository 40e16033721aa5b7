/*
 * Builds the rectangle's text form from its position and size in decimal.
 */
#include "packing/core/Rectangle.hpp"

namespace packing::core {

std::string Rectangle::toString() const {
  return "[Rectangle(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + ", " +
         std::to_string(height) + ")]";
}

}  // namespace packing::core
