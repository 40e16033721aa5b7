/*
 * Builds ready-made log inputs and a small component tree around a record/replay controller, then
 * drives that controller frame by frame. The constructor assembles and initialises the tree, a
 * start method opens the out-frame phase and clears the log, and each frame then passes the test's
 * callbacks to runFrame. The two hooks in the tree write what they receive straight into the
 * harness's public fields, where the test reads it.
 */
#include "support/ReproduceHarness.hpp"

#include <typeinfo>
#include <utility>

#include "support/DynamicType.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vztest {

// --- Inputs.

vavuzav::context::SectionCommandRecord backButtonRecord(lang::Int value, lang::Int entrance) {
  using vavuzav::context::SectionCommand;
  return vavuzav::context::SectionCommandRecord{
      SectionCommand{SectionCommand::BackButton{vavuzav::context::BackButtonInput{value}}},
      vavuzav::context::HookDispatcherIndex{entrance}};
}
vavuzav::context::SectionCommandRecord logicReadyRecord(lang::Int entrance) {
  using vavuzav::context::SectionCommand;
  return vavuzav::context::SectionCommandRecord{
      SectionCommand{SectionCommand::LogicReady{vavuzav::context::LogicReadyInput::Snapshot}},
      vavuzav::context::HookDispatcherIndex{entrance}};
}
vavuzav::context::SectionCommandRecord globalDebugRecord() {
  using vavuzav::context::SectionCommand;
  return vavuzav::context::SectionCommandRecord{SectionCommand{SectionCommand::GlobalDebug{}},
                                                vavuzav::context::HookDispatcherIndex{-1}};
}
jp::tenu::kabo::reproduce::LogwayKind instant(vavuzav::context::SectionCommandRecord r) {
  return jp::tenu::kabo::reproduce::LogwayKind::Instant{std::move(r)};
}
jp::tenu::kabo::reproduce::LogwayKind ready(vavuzav::context::SectionCommandRecord r) {
  return jp::tenu::kabo::reproduce::LogwayKind::Ready{std::move(r)};
}

jp::tenu::kabo::reproduce::LogwayKind snapshot() {
  using namespace vavuzav::context::reproduce;
  return jp::tenu::kabo::reproduce::LogwayKind::Snapshot{
      SnapshotImpl{SnapshotKind::Blank{}, std::make_shared<LogicStatus>()}};
}

// --- The tree: a hook that records every delivery, an overlay that records
// its events, and the root that registers them and the controller.

class ReproduceHarness::Hook : public jp::tenu::kabo::reproduce::HookForReproduce {
 public:
  explicit Hook(ReproduceHarness& h) : h_(h) {}
  void executeEvent(const Logway& logway, const lang::SourcePos&) override {
    // Recorded before onExecute runs, so deliveries that the callback itself sets off come after
    // this one in the list, and the frame and phase are those at the moment of delivery.
    h_.deliveries.push_back({h_.r().frame(), h_.r().phase(), text(logway)});
    if (h_.onExecute) h_.onExecute(logway);
  }

 private:
  ReproduceHarness& h_;
};

class ReproduceHarness::OperationHook : public jp::tenu::kabo::reproduce::OperationHookForReproduce {
 public:
  explicit OperationHook(ReproduceHarness& h) : h_(h) {}
  void notifyReproduceEvent(const ReproduceEvent& event) override { h_.events.push_back(event); }
  void finishReproduceReplay() override {
    ++h_.replayFinished;
    // Marks where the replay ended in the list: with 3 deliveries so far the value is 3, and
    // deliveries[3] is the first one made after the end.
    h_.deliveriesAtFinish = h_.deliveries.size();
  }

 private:
  ReproduceHarness& h_;
};

// The root of the tree: registers the hook, the overlay and the
// controller (under Reproduce, for the other children), books the
// controller and then the other children.
class ReproduceHarness::Top : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  Top(ReproduceHarness& h, std::shared_ptr<Reproduce> controller,
      std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children)
      : controller_(std::move(controller)), children_(std::move(children)) {
    auto hook = std::make_shared<Hook>(h);
    auto overlay = std::make_shared<OperationHook>(h);
    gear.addPreparationHandler([this, hook, overlay](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<jp::tenu::kabo::reproduce::HookForReproduce>(hook);
      tool.diffuse<jp::tenu::kabo::reproduce::OperationHookForReproduce>(overlay);
      // The type is spelled out so that a controller of a derived class is still registered under
      // Reproduce, the key by which the children look it up.
      tool.diffuse<Reproduce>(controller_);
      tool.bookChild(controller_);
      for (auto& c : children_) tool.bookChild(c);
      // Top gives up its own references once the children are booked; only the controller stays
      // held here.
      children_.clear();
    });
  }

 private:
  std::shared_ptr<Reproduce> controller_;
  std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children_;
};

// The recording fields are declared ahead of top_, so they already exist when Top receives *this.
ReproduceHarness::ReproduceHarness(std::shared_ptr<Reproduce> controller,
                                   std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children)
    : controller_(controller), top_(std::make_shared<Top>(*this, controller, std::move(children))) {
  // The game's choice of live inputs during a replay, which the
  // composition root's controller makes for itself.
  if (vztest::dynamicType(controller) == typeid(Reproduce)) {
    // The test is for the exact type, so a subclass of Reproduce does not match and keeps its own
    // choice. This is set before the tree is initialised.
    controller->setLiveDuringReplay(&vavuzav::context::reproduce::LogwayTools::liveDuringReplay);
  }
  top_->gearOutside().initializeTop();
}

// The tree is disposed of in the destructor body, while all members are still alive, so hooks
// called during disposal can still write to them.
ReproduceHarness::~ReproduceHarness() { top_->gearOutside().disposeTop(); }

void ReproduceHarness::start(Logway startSnapshot) {
  r().startOutFramePhase();
  // Clearing has to come before notifyLog, or the snapshot would not remain as the first part of
  // the log.
  r().clear();
  r().notifyLog(std::move(startSnapshot));
}

void ReproduceHarness::startWithoutSnapshot() {
  r().startOutFramePhase();
  r().clear();
}

void ReproduceHarness::frame(int steps) {
  ++displayedFrame;
  // The lambdas look at the std::function members only when called, so a callback that is set or
  // replaced during the frame is honoured. An empty one is skipped, since calling it would throw
  // std::bad_function_call. displayedFrame is raised first, so callbacks see 1 during the first
  // frame.
  runFrame(r(), steps, [&] { if (asyncUpdate) asyncUpdate(); }, [&] { if (earlyUpdate) earlyUpdate(); },
           [&] { ++logicUpdates; });
}

}  // namespace vztest
