#pragma once
// The inputs the main run gives the client, as a person would: a small
// text, one step a line, read before the run starts.
//
//   # a comment; blank lines are skipped
//   120 back                         the back key, pressed and released
//                                    (through the display's key events)
//   300 send ["BackButton",0]        any input in its stored form
//   320 deactivate                   the application sent to the background
//   340 activate                     and brought back
//   360 open vantorel://profile?id=1 the application opened with a link
//
// (deactivate, activate and open are the application object's events, as
// the runtime raises them.)
// The number is the displayed frame before which the input is given
// (between logic steps: a key through the display's key events, an input
// through the input gateway's root entrance); the
// steps are given in frame order, steps of one frame in the order of their
// lines. `send` takes a section command written as the record/replay log
// writes it. A line that does not read is refused with its line number: a
// script is read whole or not at all.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::mainrun {

struct ScriptedInput {
  enum class Kind { BackKey, Send, Deactivate, Activate, OpenUrl };
  lang::Int frame = 0;
  Kind kind = Kind::Send;
  // What Send sends; held by pointer so that a file reading a script
  // need not include the whole input enumeration.
  std::shared_ptr<const context::SectionCommand> command;
  std::string url;                  // what OpenUrl opens
  lang::Int line = 0;               // where the script says so, from 1
};

struct MainRunScript {
  // Sorted by frame, lines of one frame in their order. lang::TextError
  // "script line N: ..." for a line that does not read.
  static std::vector<ScriptedInput> parse(std::string_view text);
  // A Send step's input given to the root entrance, at the caller's position.
  static void send(const ScriptedInput& step, context::input::HookEntrance<context::SectionCommand>& root,
                   lang::SourcePos pos = lang::SourcePos::here());
};

}  // namespace vavuzav::mainrun
