/*
 * Passes a display container's frame-enter event on to a list of handlers. setDisplayContext books
 * the unsubscription and then subscribes; from then on each event runs frame, which executes the
 * list.
 */
#include "jp/tenu/util/GlobalDispatcher.hpp"

#include <utility>

#include "lang/TextError.hpp"

namespace jp::tenu::util {

void GlobalDispatcher::setDisplayContext(std::shared_ptr<platform::display::DisplayContainer> container) {
  if (!container) throw lang::TextError("GlobalDispatcher.setDisplayContext: no container");
  // Booked first: a hub that may no longer book dispose tasks never listens.
  gear.disposeTask([this] {
    if (current_) current_->removeEnterFrameListener(listener_);
    current_.reset();
  });
  current_ = std::move(container);
  std::weak_ptr<kabo::core::GearHolder> self = weak_from_this();
  listener_ = current_->addEnterFrameListener([self, this] {
    // The locked pointer keeps the hub alive for the whole pass, even if a handler drops the last
    // other reference; once the hub is gone, the event does nothing.
    if (auto keep = self.lock()) frame();
  });
}

kabo::core::handler::CancelKeyPtr GlobalDispatcher::addFrameHandler(std::function<void()> handler,
                                                                    lang::SourcePos pos) {
  return frameHandlerList_.add(std::move(handler), std::move(pos));
}

void GlobalDispatcher::removeFrameHandler(const kabo::core::handler::CancelKeyPtr& key) {
  frameHandlerList_.remove(key);
}

void GlobalDispatcher::frame() { frameHandlerList_.execute(); }

}  // namespace jp::tenu::util
