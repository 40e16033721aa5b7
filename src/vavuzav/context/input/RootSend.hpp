#pragma once
// Sends one constructor's payload through an entrance that takes whole
// inputs (the gateway's root entrance) from a file that includes that
// constructor's header, not the whole input enumeration: the payload is
// wrapped by the function defined with the enumeration, and the whole value
// goes on through a call compiled once, here.
//
//   input::RootSend::instant(*hook->dispatcher(), SectionCommand_::BackButton{BackButtonInput{0}});
//
// The position is the caller's, as if it had called the entrance itself.
#include <functional>
#include <utility>

#include "lang/SourcePos.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::input {

struct RootSend {
  template <class C>
  static void ready(HookEntrance<SectionCommand>& root, C payload, lang::SourcePos pos = lang::SourcePos::here()) {
    C::wrap(std::move(payload), [&](SectionCommand&& command) { readyWhole(root, std::move(command), std::move(pos)); });
  }
  template <class C>
  static void instant(HookEntrance<SectionCommand>& root, C payload, lang::SourcePos pos = lang::SourcePos::here()) {
    C::wrap(std::move(payload), [&](SectionCommand&& command) { instantWhole(root, std::move(command), std::move(pos)); });
  }
  // The same, with a handler that runs once the input has been taken.
  template <class C>
  static void readyWithHandler(HookEntrance<SectionCommand>& root, C payload, std::function<void()> handler,
                               lang::SourcePos pos = lang::SourcePos::here()) {
    C::wrap(std::move(payload), [&](SectionCommand&& command) {
      readyWholeWithHandler(root, std::move(command), std::move(handler), std::move(pos));
    });
  }
  template <class C>
  static void instantWithHandler(HookEntrance<SectionCommand>& root, C payload, std::function<void()> handler,
                                 lang::SourcePos pos = lang::SourcePos::here()) {
    C::wrap(std::move(payload), [&](SectionCommand&& command) {
      instantWholeWithHandler(root, std::move(command), std::move(handler), std::move(pos));
    });
  }
  static void readyWhole(HookEntrance<SectionCommand>& root, SectionCommand&& command, lang::SourcePos pos);
  static void instantWhole(HookEntrance<SectionCommand>& root, SectionCommand&& command, lang::SourcePos pos);
  // A copy of a whole input held elsewhere (a script's step, given again
  // at each run).
  static void instantWhole(HookEntrance<SectionCommand>& root, const SectionCommand& command, lang::SourcePos pos);
  static void readyWholeWithHandler(HookEntrance<SectionCommand>& root, SectionCommand&& command,
                                    std::function<void()> handler, lang::SourcePos pos);
  static void instantWholeWithHandler(HookEntrance<SectionCommand>& root, SectionCommand&& command,
                                      std::function<void()> handler, lang::SourcePos pos);
};

}  // namespace vavuzav::context::input
