#pragma once
// Where a sender pushes its inputs. The root entrance takes whole
// SectionCommand values; a dispatcher or an entrance child takes the
// parameter of its constructor and wraps it.
//
// Ready inputs happen again by themselves in a replay (a file finished
// loading); instant inputs are reproduced from the log alone (touches,
// server answers, clock and platform events). A handler runs once the input
// has been taken: for a ready input never before the logic has received it.
// Ready inputs are never sent during the view's early update.
#include <functional>
#include <memory>

#include "lang/SourcePos.hpp"

namespace vavuzav::context::input {

template <class In>
class HookEntrance {
 public:
  using Input = In;
  using Handler = std::function<void()>;

  virtual ~HookEntrance() = default;
  virtual void ready(In input, lang::SourcePos pos = lang::SourcePos::here()) = 0;
  virtual void readyWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) = 0;
  virtual void instant(In input, lang::SourcePos pos = lang::SourcePos::here()) = 0;
  virtual void instantWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) = 0;
};

template <class In>
using HookEntrancePtr = std::shared_ptr<HookEntrance<In>>;

}  // namespace vavuzav::context::input
