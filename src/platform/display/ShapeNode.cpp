/*
 * Derives a shape node's content bounds by uniting its fills.
 */
#include "platform/display/ShapeNode.hpp"

namespace platform::display {

Bounds ShapeNode::contentBounds() const {
  Bounds b;
  for (const Fill& f : fills_) b = b.unite(f.rect);
  return b;
}

}  // namespace platform::display
