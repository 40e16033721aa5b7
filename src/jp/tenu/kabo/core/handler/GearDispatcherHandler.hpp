#pragma once
// One registration in a handler list: the function and where it was
// registered. The registration is its own cancel key.
#include <functional>
#include <string>
#include <utility>

#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core::handler {

template <class... Args>
class GearDispatcherHandler final : public CancelKey {
 public:
  using Func = std::function<void(Args...)>;

  GearDispatcherHandler(Func f, lang::SourcePos pos) : func(std::move(f)), addPos(std::move(pos)) {}

  Func func;
  lang::SourcePos addPos;

  // "[Handler " position " function]".
  std::string toString() const { return "[Handler " + addPos.toString() + " function]"; }
};

}  // namespace jp::tenu::kabo::core::handler
