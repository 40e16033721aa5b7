#pragma once
// A record/replay controller in a small component tree, driven the way the
// frame loop drives it, with a hook that records every delivery as
// (frame, phase, input) and an operation overlay that records its events.
//
//   vztest::ReproduceHarness h;
//   h.start(vztest::snapshot());          // out-frame phase open, log begun
//   h.asyncUpdate = [&] { ... h.r().notifyLog(vztest::instant(...)); };
//   h.frames(10);                         // ten displayed frames, one step each
//   EXPECT_EQ(h.deliveries[1], (vztest::Delivery{3, 0, "Instant(...)"}));
#include <functional>
#include <memory>
#include <string>
#include <cstddef>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/Reproduce.hpp"
#include "support/HarnessFrame.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogwayTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vztest {

// --- Inputs (their bodies in ReproduceHarness.cpp, compiled once).
vavuzav::context::SectionCommandRecord backButtonRecord(lang::Int value, lang::Int entrance = -1);
vavuzav::context::SectionCommandRecord logicReadyRecord(lang::Int entrance = -1);
vavuzav::context::SectionCommandRecord globalDebugRecord();
jp::tenu::kabo::reproduce::LogwayKind instant(vavuzav::context::SectionCommandRecord r);
jp::tenu::kabo::reproduce::LogwayKind ready(vavuzav::context::SectionCommandRecord r);
// A blank snapshot over a fresh logic status (ReproduceHarness.cpp: the
// status is only declared here).
jp::tenu::kabo::reproduce::LogwayKind snapshot();
inline std::string text(const jp::tenu::kabo::reproduce::Logway& k) { return jp::tenu::kabo::reproduce::logwayText(k); }

class ReproduceHarness {
 public:
  using Reproduce = jp::tenu::kabo::reproduce::Reproduce;
  using Logway = jp::tenu::kabo::reproduce::Logway;
  using ReproduceEvent = jp::tenu::kabo::reproduce::ReproduceEvent;

  class Hook;
  class OperationHook;
  class Top;

  explicit ReproduceHarness(std::shared_ptr<Reproduce> controller = std::make_shared<Reproduce>(),
                            std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children = {});
  ~ReproduceHarness();
  ReproduceHarness(const ReproduceHarness&) = delete;
  ReproduceHarness& operator=(const ReproduceHarness&) = delete;

  Reproduce& r() const { return *controller_; }

  // The start of the composition root: the out-frame phase opens and the
  // start snapshot begins the log (as the hook applies it: clear, then the
  // snapshot as the first part).
  void start(Logway startSnapshot = snapshot());

  // The same without a start snapshot: a log of inputs alone.
  void startWithoutSnapshot();

  // One displayed frame with the given number of logic steps, in the frame
  // loop's order. asyncUpdate is the per-frame work (inside the out-frame
  // phase), earlyUpdate the view's early update (inside the in-frame phase).
  void frame(int steps = 1);
  void frames(int n, int steps = 1) {
    for (int i = 0; i < n; ++i) frame(steps);
  }

  std::vector<Delivery> deliveries;
  std::vector<ReproduceEvent> events;
  int replayFinished = 0;
  std::size_t deliveriesAtFinish = 0;  // when the last replay ended
  int logicUpdates = 0;
  int displayedFrame = 0;
  std::function<void()> asyncUpdate;
  std::function<void()> earlyUpdate;
  std::function<void(const Logway&)> onExecute;

 private:
  std::shared_ptr<Reproduce> controller_;
  std::shared_ptr<Top> top_;
};

}  // namespace vztest
