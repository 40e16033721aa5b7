// The links the application is opened with: each goes through the
// gateway's root entrance as an instant input (named by its one
// constructor's header; the whole input is wrapped where it is defined).
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/SectionCommand_/Invoke.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/invokeObserver/InvokeInput.hpp"

namespace vavuzav::context {

void Top::notifyInvoke(const invokeObserver::InvokeInput& input) {
  if (auto entrance = hook_->dispatcher()) input::RootSend::instant(*entrance, SectionCommand_::Invoke{input});
}

}  // namespace vavuzav::context
