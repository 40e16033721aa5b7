#pragma once
// The root logic's dispatcher of the global load's inputs, made and booked
// here. Its input enumeration (the loaded data among its payloads) has
// fewer constructors than the generated operations are compiled once for,
// so its copies, moves and destruction are inline: a dispatcher of it
// instantiates them in every operation that books, flushes or hands an
// input on, which was more than a third of the root logic's compile.
#include <memory>

#include "lang/SourcePos.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/loading/global/GlobalLoadingInputFwd.hpp"

namespace jp::tenu::kabo::core {
class GearPreparationTool;
}

namespace vavuzav::context::input {
class HookDispatcherProvider;
}

namespace vavuzav::context::logic {

struct GlobalLoadingDispatcher {
  // A dispatcher of the provider's, booked as a child at the caller's
  // position; the inputs it is told of are dropped (the loading section
  // follows the load through its own order).
  static std::shared_ptr<input::HookEntrance<vavuzav::loading::global::GlobalLoadingInput>> book(
      jp::tenu::kabo::core::GearPreparationTool& tool, input::HookDispatcherProvider& provider,
      lang::SourcePos pos = lang::SourcePos::here());
};

}  // namespace vavuzav::context::logic
