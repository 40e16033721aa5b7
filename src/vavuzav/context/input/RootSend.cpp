#include "vavuzav/context/input/RootSend.hpp"

#include "vavuzav/context/SectionCommand.hpp"

namespace vavuzav::context::input {

void RootSend::instantWhole(HookEntrance<SectionCommand>& root, SectionCommand&& command, lang::SourcePos pos) {
  root.instant(std::move(command), std::move(pos));
}

}  // namespace vavuzav::context::input
