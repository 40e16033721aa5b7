#pragma once
// The operation hook booked while the developer overlay is disabled: the
// record/replay controller always has a hook to tell about recorded parts
// and the end of a replay, and this one does nothing with them.
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"

namespace vavuzav::operation {

class OperationDummyHook final : public jp::tenu::kabo::core::GearHolderImpl,
                                 public jp::tenu::kabo::reproduce::OperationHookForReproduce {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.operation.OperationDummyHook";
  void notifyReproduceEvent(const jp::tenu::kabo::reproduce::ReproduceEvent&) override {}
  void finishReproduceReplay() override {}
  std::string toString() const override { return "[OperationDummyHook]"; }
};

}  // namespace vavuzav::operation
