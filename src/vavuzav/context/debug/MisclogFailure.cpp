/*
 * Turns an upload error into an instant root input, or into a logged warning when there is no
 * dispatcher to take it.
 */
#include "vavuzav/context/debug/MisclogFailure.hpp"

#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::debug {

void MisclogFailure::report(const HookForSection* hook, jp::tenu::util::Note& note,
                            const remote::RemoteErrorPtr& error) {
  // A missing hook and a hook without a dispatcher both give null, so one check covers them.
  const auto root = hook ? hook->dispatcher() : nullptr;
  if (!root) {
    note.warning("the gateway does not run: upload error " + error->errorCode + " dropped");
    return;
  }
  input::RootSend::instant(*root, SectionCommand_::RemoteCommon{remote::RemoteCommonInput::Error{error}});
}

}  // namespace vavuzav::context::debug
