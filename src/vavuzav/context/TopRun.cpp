// The top object's calls into the root logic and the gateway: the start of
// the run and the frame loop's per-frame work. They read the two sections'
// definitions, which the rest of the top object names by declaration only.
#include <memory>
#include <string>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGenerator.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/channels/CheckUserOperations.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/battery/BatterySection.hpp"
#include "vavuzav/context/clock/ClockSection.hpp"
#include "vavuzav/context/debug/MisclogChannel.hpp"
#include "vavuzav/context/debug/fpsCounter/FpsCounterImpl.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/lumora/LumoraSection.hpp"
#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context {

void Top::checkUserOperations(bool applicationActive) {
  logic_->userOperations().update(*channelSDK_, applicationActive);
}

void Top::run() {
  // The frames follow the application's own events: inactive from a
  // deactivation to the next activation.
  if (platform_.application != nullptr) {
    activateListener_ = platform_.application->addActivateListener([this] { applicationActive_ = true; });
    deactivateListener_ = platform_.application->addDeactivateListener([this] { applicationActive_ = false; });
    gear.disposeTask([this] {
      platform_.application->removeListener(activateListener_);
      platform_.application->removeListener(deactivateListener_);
    });
  }
  reproduce_->startOutFramePhase();
  logic_->start(*startSnapshot_, 1);
  if (devConfig_->reproduceLog.isSome()) {
    const auto parsed = reproduce::ReproduceLogEntryTools::parse(devConfig_->reproduceLog.get());
    if (parsed.log) reproduce_->startReplay(parsed.log->convertReplay(), 0);
  }
}

// The application's events and the game state's flag (set from the moment
// the logic holds a snapshot) must both allow the frame.
bool Top::isApplicationActive() { return applicationActive_ && logic_->globalLogic().isApplicationActive(); }

// The view's asyncUpdate runs before these (view::ViewFrame).
void Top::perFrameUpdates() {
  clock_->adjustTime();
  if (remoteAsyncUpdate_) {
    remoteAsyncUpdate_();
  } else {
    remote_->asyncUpdate();
  }
  battery_->asyncUpdate();
  lumora_->asyncUpdate();
  hook_->asyncUpdate();
  if (socket_) socket_->asyncUpdate();
  signatureGenerator_->asyncUpdate();
}

// Filling the slot leaves what was in it attached, fed no more frames.
void Top::startFpsMeasuring(const std::string& category) {
  auto counter = gear.addChild(std::make_shared<debug::fpsCounter::FpsCounterImpl>(category, hook_, misclogChannel()));
  counter->startCount();
  fpsCounter_ = counter;
}

void Top::hookAsyncUpdate() { hook_->asyncUpdate(); }

void Top::logicUpdate() { logic_->update(); }

}  // namespace vavuzav::context
