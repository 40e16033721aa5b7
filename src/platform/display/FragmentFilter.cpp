#include "platform/display/FragmentFilter.hpp"

#include "platform/display/Painter.hpp"

namespace platform::display {

void FragmentFilter::render(Painter& painter, DisplayNode& object) { painter.recordFilter(object); }

}  // namespace platform::display
