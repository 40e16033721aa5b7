#pragma once
// The check that no graphic of a layout shows itself again through its
// nested graphics, directly or through others: drawing such a layout would
// descend without end. The layout reader runs it once every graphic of the
// layout is built; a cycle is refused with a plain-text error naming the
// layout path and the graphics on the cycle.
#include <span>
#include <string_view>

#include "velmiro/animation/parts/GraphicsSource.hpp"

namespace velmiro::animation::parts {

class GraphicsNesting {
 public:
  // graphics: the layout's graphics in the order of its `g` (a Graphics
  // state's id is an index into it).
  static void refuseCycles(std::string_view path, std::span<const GraphicsSource* const> graphics);
};

}  // namespace velmiro::animation::parts
