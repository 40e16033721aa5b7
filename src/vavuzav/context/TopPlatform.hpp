#pragma once
// What the top object takes from the application runtime: the display root
// (whose frame-enter event drives the frame hub), the millisecond timer and
// the queue on which asynchronous completions are posted.
#include <functional>
#include <memory>

#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"

namespace vavuzav::context {

struct TopPlatform {
  std::shared_ptr<platform::display::DisplayContainer> root;
  // Whole milliseconds since the runtime started.
  std::function<double()> timerMs;
  platform::EventQueue* events = nullptr;
};

}  // namespace vavuzav::context
