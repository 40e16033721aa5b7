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
#include <typeinfo>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/Reproduce.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogwayTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vztest {

struct Delivery {
  lang::Int frame;
  lang::Int phase;
  std::string input;
  bool operator==(const Delivery&) const = default;
  std::string toString() const {
    return "(" + lang::intToText(frame) + "," + lang::intToText(phase) + "," + input + ")";
  }
};
inline void PrintTo(const Delivery& d, std::ostream* os) { *os << d.toString(); }

// --- Inputs.
inline vavuzav::context::SectionCommandRecord backButtonRecord(lang::Int value, lang::Int entrance = -1) {
  using vavuzav::context::SectionCommand;
  return vavuzav::context::SectionCommandRecord{
      SectionCommand{SectionCommand::BackButton{vavuzav::context::BackButtonInput{value}}},
      vavuzav::context::HookDispatcherIndex{entrance}};
}
inline vavuzav::context::SectionCommandRecord logicReadyRecord(lang::Int entrance = -1) {
  using vavuzav::context::SectionCommand;
  return vavuzav::context::SectionCommandRecord{
      SectionCommand{SectionCommand::LogicReady{vavuzav::context::LogicReadyInput::Snapshot}},
      vavuzav::context::HookDispatcherIndex{entrance}};
}
inline vavuzav::context::SectionCommandRecord globalDebugRecord() {
  using vavuzav::context::SectionCommand;
  return vavuzav::context::SectionCommandRecord{SectionCommand{SectionCommand::GlobalDebug{}},
                                                vavuzav::context::HookDispatcherIndex{-1}};
}
inline jp::tenu::kabo::reproduce::LogwayKind instant(vavuzav::context::SectionCommandRecord r) {
  return jp::tenu::kabo::reproduce::LogwayKind::Instant{std::move(r)};
}
inline jp::tenu::kabo::reproduce::LogwayKind ready(vavuzav::context::SectionCommandRecord r) {
  return jp::tenu::kabo::reproduce::LogwayKind::Ready{std::move(r)};
}
// A blank snapshot over a fresh logic status (ReproduceHarness.cpp: the
// status is only declared here).
jp::tenu::kabo::reproduce::LogwayKind snapshot();
inline std::string text(const jp::tenu::kabo::reproduce::Logway& k) { return jp::tenu::kabo::reproduce::logwayText(k); }

// One displayed frame of `steps` logic steps in the frame loop's order:
// outFrame is the per-frame work inside the out-frame phase (at the start
// and before every further step), inFrame the view's early update inside the
// in-frame phase, afterStep the logic's update with no phase open. Shared by
// the harnesses so that every test drives the phases exactly as the loop does.
template <class Controller, class OutFrame, class InFrame, class AfterStep>
void runFrame(Controller& r, int steps, OutFrame outFrame, InFrame inFrame, AfterStep afterStep) {
  outFrame();
  for (int s = 0; s < steps; ++s) {
    if (s > 0) {
      r.startOutFramePhase();
      outFrame();
    }
    r.endPhase();
    r.update();
    if (r.checkCanProgress()) {
      r.startInFramePhase();
      inFrame();
      r.endPhase();
      afterStep();
    }
  }
  if (steps > 0) r.startOutFramePhase();
}

class ReproduceHarness {
 public:
  using Reproduce = jp::tenu::kabo::reproduce::Reproduce;
  using Logway = jp::tenu::kabo::reproduce::Logway;
  using ReproduceEvent = jp::tenu::kabo::reproduce::ReproduceEvent;

  class Hook : public jp::tenu::kabo::reproduce::HookForReproduce {
   public:
    explicit Hook(ReproduceHarness& h) : h_(h) {}
    void executeEvent(const Logway& logway, const lang::SourcePos&) override {
      h_.deliveries.push_back({h_.r().frame(), h_.r().phase(), text(logway)});
      if (h_.onExecute) h_.onExecute(logway);
    }

   private:
    ReproduceHarness& h_;
  };

  class OperationHook : public jp::tenu::kabo::reproduce::OperationHookForReproduce {
   public:
    explicit OperationHook(ReproduceHarness& h) : h_(h) {}
    void notifyReproduceEvent(const ReproduceEvent& event) override { h_.events.push_back(event); }
    void finishReproduceReplay() override {
      ++h_.replayFinished;
      h_.deliveriesAtFinish = h_.deliveries.size();
    }

   private:
    ReproduceHarness& h_;
  };

  // The root of the tree: registers the hook, the overlay and the
  // controller (under Reproduce, for the other children), books the
  // controller and then the other children.
  class Top : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    Top(ReproduceHarness& h, std::shared_ptr<Reproduce> controller,
        std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children)
        : controller_(std::move(controller)), children_(std::move(children)) {
      auto hook = std::make_shared<Hook>(h);
      auto overlay = std::make_shared<OperationHook>(h);
      gear.addPreparationHandler([this, hook, overlay](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuse<jp::tenu::kabo::reproduce::HookForReproduce>(hook);
        tool.diffuse<jp::tenu::kabo::reproduce::OperationHookForReproduce>(overlay);
        tool.diffuse<Reproduce>(controller_);
        tool.bookChild(controller_);
        for (auto& c : children_) tool.bookChild(c);
        children_.clear();
      });
    }

   private:
    std::shared_ptr<Reproduce> controller_;
    std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children_;
  };

  explicit ReproduceHarness(std::shared_ptr<Reproduce> controller = std::make_shared<Reproduce>(),
                            std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children = {})
      : controller_(controller), top_(std::make_shared<Top>(*this, controller, std::move(children))) {
    // The game's choice of live inputs during a replay, which the
    // composition root's controller makes for itself.
    if (typeid(*controller) == typeid(Reproduce)) controller->setLiveDuringReplay(&vavuzav::context::reproduce::LogwayTools::liveDuringReplay);
    top_->gearOutside().initializeTop();
  }
  ~ReproduceHarness() { top_->gearOutside().disposeTop(); }
  ReproduceHarness(const ReproduceHarness&) = delete;
  ReproduceHarness& operator=(const ReproduceHarness&) = delete;

  Reproduce& r() const { return *controller_; }

  // The start of the composition root: the out-frame phase opens and the
  // start snapshot begins the log (as the hook applies it: clear, then the
  // snapshot as the first part).
  void start(Logway startSnapshot = snapshot()) {
    r().startOutFramePhase();
    r().clear();
    r().notifyLog(std::move(startSnapshot));
  }

  // The same without a start snapshot: a log of inputs alone.
  void startWithoutSnapshot() {
    r().startOutFramePhase();
    r().clear();
  }

  // One displayed frame with the given number of logic steps, in the frame
  // loop's order. asyncUpdate is the per-frame work (inside the out-frame
  // phase), earlyUpdate the view's early update (inside the in-frame phase).
  void frame(int steps = 1) {
    ++displayedFrame;
    runFrame(r(), steps, [&] { if (asyncUpdate) asyncUpdate(); }, [&] { if (earlyUpdate) earlyUpdate(); },
             [&] { ++logicUpdates; });
  }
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
