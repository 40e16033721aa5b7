#pragma once
// Where an entrance's inputs are applied once they may go on: the concrete
// entrances (the root entrance and the dispatchers) implement it for their
// common base, which holds it as its appliee (the entrance itself).
#include <functional>

#include "lang/SourcePos.hpp"

namespace vavuzav::context::input {

template <class In>
class HookCommandAppliee {
 public:
  using Handler = std::function<void()>;

  virtual ~HookCommandAppliee() = default;
  // Whether the gateway takes an input now.
  virtual bool canNotifyEvent() const = 0;
  // The input goes on towards the gateway; the entrance is alive. The
  // input, its handler and its position are taken by reference and moved
  // on once, into the logged part.
  virtual void applyReadyWithDetail(In&& input, Handler&& handler, lang::SourcePos&& pos) = 0;
  virtual void applyInstantWithDetail(In&& input, Handler&& handler, lang::SourcePos&& pos) = 0;
};

}  // namespace vavuzav::context::input
