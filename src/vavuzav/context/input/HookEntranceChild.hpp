#pragma once
// An entrance that wraps each input with a constructor and passes it, with
// the same handler and position, to its parent entrance. It keeps no state,
// books nothing and is never closed: booking and cancelling happen at the
// entrance the chain ends in. Children stack, each adding one wrapping.
#include <functional>
#include <memory>
#include <utility>

#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::input {

template <class In, class Out>
class HookEntranceChild final : public HookEntrance<In> {
 public:
  using Handler = typename HookEntrance<In>::Handler;
  using Constructor = std::function<Out(In)>;

  HookEntranceChild(std::shared_ptr<HookEntrance<Out>> parent, Constructor constructor)
      : parent_(std::move(parent)), constructor_(std::move(constructor)) {}

  void ready(In input, lang::SourcePos pos = lang::SourcePos::here()) override {
    parent_->ready(constructor_(std::move(input)), std::move(pos));
  }
  void readyWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) override {
    parent_->readyWithHandler(constructor_(std::move(input)), std::move(handler), std::move(pos));
  }
  void instant(In input, lang::SourcePos pos = lang::SourcePos::here()) override {
    parent_->instant(constructor_(std::move(input)), std::move(pos));
  }
  void instantWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) override {
    parent_->instantWithHandler(constructor_(std::move(input)), std::move(handler), std::move(pos));
  }

 private:
  std::shared_ptr<HookEntrance<Out>> parent_;
  Constructor constructor_;
};

}  // namespace vavuzav::context::input
