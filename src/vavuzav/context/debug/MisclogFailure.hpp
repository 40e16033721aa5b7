#pragma once
// A debug tool's failed upload goes to the game logic as a failed server
// request (SectionCommand.RemoteCommon Error, an instant input through the
// gateway's root entrance): the error dialog, then the title scene. Nothing
// is sent again.
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"

namespace vavuzav::context::debug {

struct MisclogFailure {
  // Without a (running) gateway the error is only logged.
  static void report(const HookForSection* hook, jp::tenu::util::Note& note, const remote::RemoteErrorPtr& error);
};

}  // namespace vavuzav::context::debug
