/*
 * Defers work by having runInActive reschedule itself until the render context is valid.
 */
#include "vavuzav/context/activity/ActivityUtil.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/RenderContext.hpp"

namespace vavuzav::context::activity {

bool ActivityUtil::isRenderContextValid() { return platform::display::RenderContext::isValid(); }

void ActivityUtil::runInActive(std::function<void()> work) {
  if (isRenderContextValid()) {
    work();
    return;
  }
  // The lambda is mutable so that the retry can move the work on instead of copying it.
  jp::tenu::util::Delay::delay([work = std::move(work)]() mutable { runInActive(std::move(work)); }, 0);
}

}  // namespace vavuzav::context::activity
