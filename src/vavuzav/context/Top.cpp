#include "vavuzav/context/Top.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/util/Note.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/runtime/TouchInput.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/context/DebugPanelContainer.hpp"
#include "vavuzav/context/UpdateTransmission.hpp"
#include "vavuzav/context/debug/MisclogChannel.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"
#include "vavuzav/context/debug/fpsCounter/ExtraStatsDisplay.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/standin/ProductionSoundSection.hpp"
#include "vavuzav/context/standin/StandInCrashUtil.hpp"
#include "vavuzav/context/standin/StandInSections.hpp"
#include "vavuzav/context/top/InnerTestTools.hpp"
#include "vavuzav/context/top/RealDeviceHeaderSource.hpp"
#include "vavuzav/context/top/TimerClock.hpp"
#include "vavuzav/operation/OperationLogic.hpp"
#include "vavuzav/operation/OperationView.hpp"
#include "vavuzav/view/View.hpp"

namespace vavuzav::context {

namespace {

using jp::tenu::kabo::core::GearPreparationTool;
namespace kind = config::kind;

}  // namespace

Top::Top(TopPlatform platform, std::shared_ptr<config::core::DevConfig> devConfig,
         std::shared_ptr<reproduce::SnapshotImpl> startSnapshot)
    : platform_(std::move(platform)),
      devConfig_(std::move(devConfig)),
      startSnapshot_(std::move(startSnapshot)),
      crashUtil_(std::make_shared<standin::StandInCrashUtil>()) {
  if (!platform_.timerMs) platform_.timerMs = [] { return 0.0; };
  timerClock_ = std::make_shared<top::TimerClock>(platform_.timerMs);
  if (!startSnapshot_) startSnapshot_ = std::make_shared<reproduce::SnapshotImpl>();
  if (!startSnapshot_->logicStatus) startSnapshot_->logicStatus = std::make_shared<reproduce::LogicStatus>();
  systemIdleSection_ = std::make_shared<standin::SystemIdleSection>();
  // The server client's device headers and the debug counters' uploads
  // read the device from the start.
  if (!platform_.device) platform_.device = std::make_shared<top::RealDeviceHeaderSource>();
  gear.addPreparationHandler([this](GearPreparationTool& tool) { preparation(tool); });
  gear.addRunHandler([this] { run(); });
  // The local store names its battle-statistics file after it.
  if (platform_.clock != nullptr) {
    startDate_ = common::tools::DateUtil::getFormattedString(*platform_.clock);
  } else {
    startDate_ = common::tools::DateUtil::getFormattedString(lang::SystemClock());
  }
  // Only the first top object of a process sets the logger's filter.
  if (jp::tenu::util::Note::get_canSetTag()) jp::tenu::util::Note::setTags(devConfig_->noteTags, {});
}

Top::~Top() = default;

void Top::initialize() {
  try {
    gearOutside().initializeTop();
  } catch (...) {
    // The sections hold one another until they are disposed: a failed start
    // disposes the tree, so that nothing of it keeps running on the display
    // root or stays alive once the top object is dropped.
    dispose();
    throw;
  }
}

void Top::dispose() {
  if (!gearOutside().isDisposed()) gearOutside().disposeTop();
}

jp::tenu::kabo::core::GearHolder* Top::section(std::string_view field) const {
  const auto it = sections_.find(std::string(field));
  return it == sections_.end() ? nullptr : it->second;
}

void Top::preparation(GearPreparationTool& tool) {
  tool.diffuse<config::core::DevConfig>(devConfig_);
  // The developer panels' shortcuts listen to the display root's keys (a
  // client without keys: a keyboard that never raises one).
  if (operationEnabled()) {
    std::shared_ptr<platform::display::KeyboardEvents> keys = platform_.keys;
    if (!keys) keys = std::make_shared<platform::display::HeadlessKeyboard>();
    tool.diffuse<platform::display::KeyboardEvents>(keys);
  }
  prepareChildren(tool);
  prepareEventDispatcher(tool);
  prepareRelation();
  prepareView();
}

std::shared_ptr<const lang::Clock> Top::runtimeClock() const {
  if (platform_.clock == nullptr) return timerClock_;
  // The runtime's clock outlives the top object: held without owning it.
  return std::shared_ptr<const lang::Clock>(std::shared_ptr<const lang::Clock>(), platform_.clock);
}

// The view draws into a layer of its own on the display root, taken off
// again with the view; the developer overlay's layer goes above it.
void Top::prepareView() {
  using platform::runtime::TouchInput;
  using platform::runtime::TouchInputMode;
  TouchInput::setInputMode(TouchInput::desktopSystem() ? TouchInputMode::MouseOnly : TouchInputMode::TouchPoint);
  if (!platform_.root) return;
  auto layer = std::make_shared<platform::display::DisplayNode>("view");
  platform_.root->addChild(layer);
  prepareViewContext(layer);
  view_->gearOutside().disposeTask([layer] { layer->removeFromParent(); });
  // Handed once more now that its removal is booked: a view takes the same
  // layer again as nothing new, so the second hand-over changes nothing.
  prepareViewContext(layer);
  if (operationEnabled()) prepareOperationLayer();
  if (config::core::DevConfig::isInnerTestTip) top::InnerTestTools::drawInnerTip(*platform_.root);
}

void Top::prepareViewContext(const std::shared_ptr<platform::display::DisplayNode>& layer) { view_->setContext(layer); }

bool Top::operationEnabled() const { return !devConfig_->operation.is<kind::OperationKind::Disabled>(); }

// The overlay's layer is the panels' continuation layer, right-aligned.
// The registration is process-wide and would outlive this top object: it
// is cleared as the layer is taken off, so that no panel made after a
// restart is put on a layer nobody shows.
void Top::prepareOperationLayer() {
  operationLayer_ = std::make_shared<platform::display::DisplayNode>("operation");
  platform_.root->addChild(operationLayer_);
  operation_.as<operation::Operation::Enabled>().view->setContext(operationLayer_);
  DebugPanelContainer::setContinuationInfo(operationLayer_, 1);
  view_->gearOutside().disposeTask([layer = operationLayer_] {
    layer->removeFromParent();
    ContinuationComponentInfo::clearContinuationLayer(*layer);
  });
}

void Top::countSteps(lang::Int steps) {
  if (fpsCounter_) fpsCounter_->updateCount(steps);
}

void Top::resetLogicAll() {
  if (remoteReset_) remoteReset_();
}

debug::MisclogChannel Top::misclogChannel() const { return {platform_.http, runtimeClock(), platform_.device}; }

void Top::stopFpsMeasuring() {
  if (!fpsCounter_) return;
  const auto counter = std::move(fpsCounter_);
  fpsCounter_ = nullptr;
  counter->stopCount();
  gear.removeChild(*counter);
}

void Top::startBatteryMeasuring(const std::string& tag, double volume) {
  if (!batteryCounter_) {
    jp::tenu::util::Note(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Battery}).warning("no battery counter without the developer overlay: start ignored");
    return;
  }
  batteryCounter_->startCount(tag, volume);
}

void Top::stopBatteryMeasuring() {
  if (!batteryCounter_) {
    jp::tenu::util::Note(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Battery}).warning("no battery counter without the developer overlay: stop ignored");
    return;
  }
  batteryCounter_->stopCount();
}

void Top::showStats() {
  statsPanelShown_ = true;
  auto display = gear.addChild(
      std::make_shared<debug::fpsCounter::ExtraStatsDisplay>(kStatsScale, platform_.root, runtimeClock()));
  display->startCount();
  fpsCounter_ = display;
}

void Top::hideStats() {
  statsPanelShown_ = false;
  stopFpsMeasuring();
}

std::string Top::getRecentNote() const {
  const auto* enabled = operation_.getIf<operation::Operation::Enabled>();
  if (enabled == nullptr) return {};
  std::string note;
  bool first = true;
  for (const auto& message : enabled->logic->messages()) {
    if (!first) note += '\n';
    first = false;
    note += message;
  }
  return note;
}

void Top::setGMButtonVisible() {
  if (const auto* enabled = operation_.getIf<operation::Operation::Enabled>()) enabled->logic->setGMButtonVisible();
}

void Top::restartClient(const lang::Option<reproduce::ReproduceLogEntry>& replayLog) {
  if (platform_.restartWithLog) platform_.restartWithLog(replayLog);
}

void Top::resetRestFrame() { loop_.resetRestFrame(); }

double Top::timerMs() { return platform_.timerMs(); }

double Top::speedRate() { return updateTransmission_->get_speedRate(); }

void Top::startOutFramePhase() { reproduce_->startOutFramePhase(); }

void Top::startInFramePhase() { reproduce_->startInFramePhase(); }

void Top::endPhase() { reproduce_->endPhase(); }

void Top::reproduceUpdate() { reproduce_->update(); }

bool Top::checkCanProgress() { return reproduce_->checkCanProgress(); }

void Top::soundUpdate() { sound_->update(); }

}  // namespace vavuzav::context
