/*
 * Default route for a whole command, through dispatcher() and RootSend; Hook overrides it to call
 * its root entrance directly.
 */
#include "vavuzav/context/HookForSection.hpp"

#include <utility>

#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context {

void HookForSection::instantWhole(SectionCommand&& command, lang::SourcePos pos) {
  if (const auto root = dispatcher()) input::RootSend::instantWhole(*root, std::move(command), std::move(pos));
}

}  // namespace vavuzav::context
