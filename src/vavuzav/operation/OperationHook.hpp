#pragma once
// The developer overlay's hook: what the record/replay controller tells the
// overlay (every recorded part, the end of a replay; the overlay shows none
// of it while it shows no panel), and the replay log the configuration
// holds, which the top object gives it once the sections are wired.
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/operation/OperationHookForView.hpp"

namespace vavuzav::operation {

class OperationHook final : public jp::tenu::kabo::core::GearHolderImpl,
                            public jp::tenu::kabo::reproduce::OperationHookForReproduce,
                            public OperationHookForView {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.operation.OperationHook";

  void setReproduceLog(const lang::Option<context::reproduce::ReproduceLogEntry>& log) { reproduceLog_ = log; }
  // None unless the configuration replays a log.
  const lang::Option<context::reproduce::ReproduceLogEntry>& reproduceLog() const noexcept { return reproduceLog_; }

  void notifyReproduceEvent(const jp::tenu::kabo::reproduce::ReproduceEvent&) override {}
  void finishReproduceReplay() override {}
  std::string toString() const override { return "[OperationHook]"; }

 private:
  lang::Option<context::reproduce::ReproduceLogEntry> reproduceLog_;
};

}  // namespace vavuzav::operation
