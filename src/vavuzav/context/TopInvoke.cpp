// The links the application is opened with: each goes through the
// gateway's root entrance as an instant input (the section input's whole
// vocabulary is read here, not in the top object's other sources).
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/invokeObserver/InvokeInput.hpp"

namespace vavuzav::context {

void Top::notifyInvoke(const invokeObserver::InvokeInput& input) {
  if (auto entrance = hook_->dispatcher()) entrance->instant(SectionCommand::Invoke{input});
}

}  // namespace vavuzav::context
