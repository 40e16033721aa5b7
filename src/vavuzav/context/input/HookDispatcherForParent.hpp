#pragma once
// A dispatcher as its provider sees it, whatever constructor it wraps.
#include <cstddef>
#include <string_view>

#include "vavuzav/context/SectionCommandFwd.hpp"

namespace vavuzav::context::input {

class HookDispatcherForParent {
 public:
  virtual ~HookDispatcherForParent() = default;
  virtual void stop() = 0;
  // Hands a routed-back command's parameter to the dispatcher's handler
  // (also when the dispatcher is stopped); a command of another
  // constructor is ignored.
  virtual void notifyEvent(const SectionCommand& command) = 0;
  // Flushes the dispatcher's booked inputs.
  virtual void asyncUpdate() = 0;
  // The name of the wrapped constructor and its index in SectionCommand.
  virtual std::string_view enumValueName() const = 0;
  virtual std::size_t constructorIndex() const = 0;
};

}  // namespace vavuzav::context::input
