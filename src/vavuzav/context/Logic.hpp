#pragma once
// The root logic: the one root of all game logic. The top object starts it
// from the configured snapshot when it runs and calls update once per
// logic step; the input gateway delivers inputs and snapshots to it.
//
// What is here is the part the gateway and the frame loop rely on: a
// delivered snapshot is put in place (its logic status becomes the live
// one) and the gateway is told it is; every input is counted. The
// application counts as active until the activity section's inputs, which
// are not delivered yet, say otherwise. Scenes, global inputs,
// server errors and the day change grow from here.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/LogicForHook.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vavuzav::context {

class Logic final : public jp::tenu::kabo::core::GearHolderImpl, public LogicForHook {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.Logic";

  explicit Logic(bool showsDebugGuide);

  // Starts from the snapshot through the gateway (logType 1 from the top
  // object's run).
  void start(const reproduce::SnapshotImpl& snapshot, lang::Int logType);
  // One logic step.
  void update();
  // The game state's application-active flag; no step runs while false.
  bool isApplicationActive() const;
  // The publisher channel's idle watchdog, on every frame.
  void checkUserOperations(bool applicationActive);

  // --- LogicForHook.
  void notifyEvent(const SectionCommandRecord& record, const lang::SourcePos& factorPos) override;
  void setSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos& factorPos) override;

  bool showsDebugGuide() const noexcept { return showsDebugGuide_; }
  const std::shared_ptr<reproduce::LogicStatus>& logicStatus() const noexcept { return logicStatus_; }
  // The snapshot put in place last, if any.
  const std::shared_ptr<reproduce::SnapshotImpl>& currentSnapshot() const noexcept { return snapshot_; }
  lang::Int steps() const noexcept { return steps_; }
  lang::Int events() const noexcept { return events_; }
  std::string toString() const override { return "[Logic]"; }

 private:
  jp::tenu::kabo::core::Absorb<HookForLogic> hook{gear};
  bool showsDebugGuide_;
  std::shared_ptr<reproduce::LogicStatus> logicStatus_;
  std::shared_ptr<reproduce::SnapshotImpl> snapshot_;
  bool applicationActive_ = true;
  lang::Int steps_ = 0;
  lang::Int events_ = 0;
};

}  // namespace vavuzav::context
