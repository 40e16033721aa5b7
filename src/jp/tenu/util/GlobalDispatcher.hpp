#pragma once
// The frame hub: a node of the component tree that listens to the
// frame-enter event of one display container and calls its frame handlers in
// order. The composition root owns the only one, registers it under its type
// and drives the frame loop through it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/SourcePos.hpp"
#include "platform/display/DisplayContainer.hpp"

namespace jp::tenu::util {

class GlobalDispatcher final : public kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.util.GlobalDispatcher";

  GlobalDispatcher() = default;

  // Listens to the container's frame-enter event until the hub is disposed
  // (a dispose task books the unsubscription). Called once, before disposal.
  void setDisplayContext(std::shared_ptr<platform::display::DisplayContainer> container);
  // Handlers are called in the order added; one added during a pass is
  // called in that same pass.
  kabo::core::handler::CancelKeyPtr addFrameHandler(std::function<void()> handler,
                                                    lang::SourcePos pos = lang::SourcePos::here());
  void removeFrameHandler(const kabo::core::handler::CancelKeyPtr& key);
  // The frame-enter handler.
  void frame();

  const std::shared_ptr<platform::display::DisplayContainer>& current() const noexcept { return current_; }
  std::string toString() const override { return "[GlobalDispatcher]"; }

 private:
  kabo::core::handler::GenericGearDispatcher<> frameHandlerList_;
  std::shared_ptr<platform::display::DisplayContainer> current_;
  platform::display::DisplayContainer::ListenerId listener_ = 0;
};

}  // namespace jp::tenu::util
