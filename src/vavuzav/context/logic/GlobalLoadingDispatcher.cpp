/*
 * Creates a hook dispatcher for global loading inputs whose handler does nothing, and books it as
 * a child of the given tool.
 */
#include "vavuzav/context/logic/GlobalLoadingDispatcher.hpp"

#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "vavuzav/context/SectionCommand_/GlobalLoading.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/loading/global/GlobalLoadingInput.hpp"

namespace vavuzav::context::logic {

// The position is passed on to bookChild, so a caller that wraps this function should hand in its
// own instead of relying on the default.
std::shared_ptr<input::HookEntrance<vavuzav::loading::global::GlobalLoadingInput>> GlobalLoadingDispatcher::book(
    jp::tenu::kabo::core::GearPreparationTool& tool, input::HookDispatcherProvider& provider, lang::SourcePos pos) {
  return tool.bookChild(provider.createHookDispatcher<SectionCommand_::GlobalLoading>(
                            [](const vavuzav::loading::global::GlobalLoadingInput&) {}),
                        std::move(pos));
}

}  // namespace vavuzav::context::logic
