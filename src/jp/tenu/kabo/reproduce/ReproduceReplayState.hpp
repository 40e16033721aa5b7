#pragma once
// A state of the record/replay controller: live (ReproduceReplayWait) or
// replaying (ReproduceReplay). The controller hands it every input, every
// close of a phase and every frame step.
#include <functional>
#include <string_view>

#include "jp/tenu/kabo/core/state/StateGearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "lang/Int.hpp"

namespace jp::tenu::kabo::reproduce {

class ReproduceReplayState : public core::state::StateGearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReproduceReplayState";
  // The controller's execution of one part: record it, deliver it, run its
  // completion handler.
  using Execute = std::function<void(const LogPartPtr&)>;
  // Whether a live Instant input is executed during a replay (a developer's
  // command) rather than dropped for its logged copy; empty drops all.
  using LiveDuringReplay = std::function<bool(const Logway&)>;

  virtual void update(lang::Int frame) = 0;
  virtual void notifyLog(const LogPartPtr& part, bool canProgress) = 0;
  virtual void endPhase(lang::Int phase, bool canProgress) = 0;
  virtual bool checkCanProgress() const = 0;
  // The logged Ready part the logic is held for, if any.
  virtual LogPartPtr waitingReady() const { return nullptr; }
};

}  // namespace jp::tenu::kabo::reproduce
