/*
 * Builds a small gear tree around the record/replay hook and drives it frame by frame. The
 * constructor starts the tree, whose root hands out the controller, the hook and the test doubles
 * to whatever asks for them by type; begin and frame then move the controller through its phases.
 * What reaches the logic, the overlay and the fake crash utility is kept in plain members for a
 * test to check.
 */
#include "support/HookHarness.hpp"

#include <utility>

#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "lang/Show.hpp"
#include "support/HookInputs.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vztest {

vavuzav::context::SectionCommand backButton(lang::Int value) {
  using vavuzav::context::SectionCommand;
  return SectionCommand{SectionCommand::BackButton{vavuzav::context::BackButtonInput{value}}};
}

// --- FakeCrashUtil.

void FakeCrashUtil::saveServerError(std::shared_ptr<const vavuzav::common::error::DisplayableError> e) {
  serverError = std::move(e);
}
std::shared_ptr<const vavuzav::common::error::DisplayableError> FakeCrashUtil::getServerError() const {
  return serverError;
}
vavuzav::context::crash::FormattedError FakeCrashUtil::formatError(
    const vavuzav::common::error::DisplayableError& e) const {
  return {e.description, "A209"};
}
void FakeCrashUtil::writeLog(const std::string& message, const std::string& code, const std::string& detail,
                             const std::string& recordLog, lang::Int logType) {
  written.push_back({message, code, detail, recordLog, logType});
  calls.push_back("writeLog");
}
void FakeCrashUtil::reportToServer() { calls.push_back("reportToServer"); }

// --- The root logic stand-in.

HookHarness::Logic::Logic(HookHarness& h, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children)
    : h_(h), children_(std::move(children)) {
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
    provider = tool.bookChild(std::make_shared<Provider>());
    tool.diffuse<Provider>(provider);
    // The extra children become part of the tree here; this object then drops its own references
    // to them.
    for (auto& c : children_) tool.bookChild(c);
    children_.clear();
  });
}

void HookHarness::Logic::notifyEvent(const Record& record, const lang::SourcePos&) {
  // Noted before anything reacts, with the frame and phase at that moment, so deliveries caused by
  // the handlers below come later in the list.
  h_.deliveries.push_back(
      {h_.r().frame(), h_.r().phase(), vavuzav::context::SectionCommandRecordTools::toString(record)});
  // A record with a negative value is listed and shown to the callbacks but not passed to the
  // provider.
  if (record.i.value >= 0 && provider->isTarget(record.c)) provider->notifyEvent(record);
  if (h_.onDeliver) h_.onDeliver(record);
  if (h_.onDeliverCommand) h_.onDeliverCommand(record.c);
}

void HookHarness::Logic::setSnapshot(const vavuzav::context::reproduce::SnapshotImpl& snapshot,
                                     const lang::SourcePos&) {
  h_.snapshots.push_back(lang::show(snapshot.kind));
  // With the flag off, the snapshot setup stays open until the test finishes it itself.
  if (h_.finishSnapshotAtOnce) h_.hook().finishSnapshotSetup();
}

// --- The root of the tree and the operation overlay.

class HookHarness::Top : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  explicit Top(HookHarness& h) : h_(h) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuseWithKey<vavuzav::context::reproduce::AdvancedReproduce>(h_.reproduce,
                                                                          vavuzav::TopDiffuseKey::ReproduceKey);
      tool.diffuse<jp::tenu::kabo::reproduce::Reproduce>(h_.reproduce);
      // The same hook object is handed out under four interfaces, here and below, so that each
      // user finds it by the type it asks for.
      tool.diffuse<jp::tenu::kabo::reproduce::HookForReproduce>(h_.hook_);
      tool.diffuse<jp::tenu::kabo::reproduce::OperationHookForReproduce>(h_.overlay_);
      tool.diffuse<vavuzav::context::LogicForHook>(h_.logic_);
      tool.diffuse<vavuzav::config::core::DevConfig>(h_.config);
      tool.diffuse<vavuzav::context::crash::CrashUtil>(h_.crash);
      tool.diffuse<vavuzav::context::HookForSection>(h_.hook_);
      tool.diffuse<vavuzav::context::HookForDispatcher>(h_.hook_);
      tool.diffuse<vavuzav::context::HookForLogic>(h_.hook_);
      tool.bookChild(h_.reproduce);
      tool.bookChild(h_.logic_);
      tool.bookChild(h_.hook_);
    });
  }

 private:
  HookHarness& h_;
};

class HookHarness::Overlay : public jp::tenu::kabo::reproduce::OperationHookForReproduce {
 public:
  explicit Overlay(HookHarness& h) : h_(h) {}
  void notifyReproduceEvent(const jp::tenu::kabo::reproduce::ReproduceEvent&) override {}
  void finishReproduceReplay() override {
    ++finished;
    h_.deliveriesAtFinish = h_.deliveries.size();
  }
  int finished = 0;

 private:
  HookHarness& h_;
};

// --- The harness.

HookHarness::HookHarness(std::shared_ptr<vavuzav::context::reproduce::AdvancedReproduce> controller,
                         std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children)
    : reproduce(controller ? std::move(controller)
                           : std::make_shared<vavuzav::context::reproduce::AdvancedReproduce>(true)),
      config(std::make_shared<vavuzav::config::core::DevConfig>()),
      crash(std::make_shared<FakeCrashUtil>()),
      hook_(std::make_shared<Hook>()),
      logic_(std::make_shared<Logic>(*this, std::move(children))),
      overlay_(std::make_shared<Overlay>(*this)),
      top_(std::make_shared<Top>(*this)) {
  // Has to wait until the members exist: Top's handler reads them through the harness while the
  // tree is prepared.
  top_->gearOutside().initializeTop();
}

HookHarness::~HookHarness() { top_->gearOutside().disposeTop(); }

int HookHarness::replayFinished() const { return overlay_->finished; }

void HookHarness::begin() {
  // Opens the out-frame phase that the first frame expects to find; a frame with at least one step
  // leaves a new one open for the next.
  r().startOutFramePhase();
  r().clear();
}

// frame(2) counts as one displayed frame but runs perFrame twice, once at the start and once
// before the second step. frame(0) still runs it once and makes no logic step. earlyUpdate and
// logicUpdate are skipped in a step where the controller cannot progress.
void HookHarness::frame(int steps) {
  ++displayedFrame;
  runFrame(
      r(), steps,
      [&] {
        if (perFrame) perFrame();
        hook().asyncUpdate();
      },
      [&] { if (earlyUpdate) earlyUpdate(); }, [&] { if (logicUpdate) logicUpdate(); });
}

}  // namespace vztest
