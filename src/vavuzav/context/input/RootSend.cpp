/*
 * Makes the entrance calls for RootSend's header templates: a template wraps its payload, and the
 * finished SectionCommand arrives here. The entrance takes its input by value, so these calls need
 * the complete type, which this file includes. The position is passed on explicitly, or the
 * entrance's default argument would record a place in this file.
 */
#include "vavuzav/context/input/RootSend.hpp"

#include <functional>
#include <utility>

#include "vavuzav/context/SectionCommand.hpp"

namespace vavuzav::context::input {

void RootSend::readyWhole(HookEntrance<SectionCommand>& root, SectionCommand&& command, lang::SourcePos pos) {
  root.ready(std::move(command), std::move(pos));
}

void RootSend::instantWhole(HookEntrance<SectionCommand>& root, SectionCommand&& command, lang::SourcePos pos) {
  root.instant(std::move(command), std::move(pos));
}

// The held command is copied into the entrance's by-value parameter and stays unchanged.
void RootSend::instantWhole(HookEntrance<SectionCommand>& root, const SectionCommand& command, lang::SourcePos pos) {
  root.instant(command, std::move(pos));
}

void RootSend::readyWholeWithHandler(HookEntrance<SectionCommand>& root, SectionCommand&& command,
                                     std::function<void()> handler, lang::SourcePos pos) {
  root.readyWithHandler(std::move(command), std::move(handler), std::move(pos));
}

void RootSend::instantWholeWithHandler(HookEntrance<SectionCommand>& root, SectionCommand&& command,
                                       std::function<void()> handler, lang::SourcePos pos) {
  root.instantWithHandler(std::move(command), std::move(handler), std::move(pos));
}

}  // namespace vavuzav::context::input
