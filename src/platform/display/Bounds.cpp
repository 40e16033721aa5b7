/*
 * Unites rectangles by their outer edges: x 0, width 10 with x 5, width 10 gives x 0, width 15.
 */
#include "platform/display/Bounds.hpp"

#include <algorithm>

namespace platform::display {

Bounds Bounds::unite(const Bounds& other) const noexcept {
  if (other.empty()) return *this;
  if (empty()) return other;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

}  // namespace platform::display
