#pragma once
// The operation hook booked while the developer overlay is disabled: the
// record/replay controller tells it about replay events, and it does
// nothing with them.
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class OperationDummyHook final : public StandInSection, public jp::tenu::kabo::reproduce::OperationHookForReproduce {
 public:
  OperationDummyHook() : StandInSection("OperationDummyHook") {}
  void notifyReproduceEvent(const jp::tenu::kabo::reproduce::ReproduceEvent&) override {}
  void finishReproduceReplay() override {}
};

}  // namespace vavuzav::context::standin
