#pragma once
// What the record/replay controller tells the operation overlay (its
// placeholder does nothing): every recorded part and replay event, and the
// end of a replay.
#include <string_view>

#include "jp/tenu/kabo/reproduce/ReproduceEvent.hpp"

namespace jp::tenu::kabo::reproduce {

class OperationHookForReproduce {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.OperationHookForReproduce";
  virtual ~OperationHookForReproduce() = default;
  virtual void notifyReproduceEvent(const ReproduceEvent& event) = 0;
  virtual void finishReproduceReplay() = 0;
};

}  // namespace jp::tenu::kabo::reproduce
