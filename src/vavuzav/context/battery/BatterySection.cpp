/*
 * Runs a request and answer cycle with the native battery extension: a request carries no result
 * itself, and the figures are read back when a status event reports them, then handed to
 * batteryInfoHandler. Support is settled once in the run handler; before that the flag is false
 * and requests do nothing. Callers that poll share one frame counter and one count of starts.
 */
#include "vavuzav/context/battery/BatterySection.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand_/Battery.hpp"
#include "vavuzav/context/battery/BatteryInput.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/native/VendorExtensions.hpp"

namespace vavuzav::context::battery {

using native::VendorExtensions;

BatterySection::BatterySection() {
  gear.addRunHandler([this] { run(); });
}

void BatterySection::run() {
  core_ = VendorExtensions::initialize(VendorExtensions::kCore);
  battery_ = VendorExtensions::initialize(VendorExtensions::kBattery);
  // A null battery_ short-circuits to unsupported, so the later checks of isSupported_ also guard
  // the pointer.
  isSupported_ = battery_ && battery_->call("isSupported").asBoolean();
  if (!isSupported_) return;
  statusListener_ = battery_->addStatusListener([this](const platform::extension::StatusEvent& status) {
    if (status.code != VendorExtensions::kBatteryInfoStatus) return;
    const double percent = battery_->call("getBatteryLevel").asNumber();
    const lang::Int state = lang::toInt(battery_->call("getBatteryState").asNumber());
    batteryInfoHandler(percent, state);
  });
  // Registered only past the support check, which is why disposeEvent can use battery_ without
  // testing it.
  gear.disposeTask([this] { disposeEvent(); });
  // Asked for once the listener is in place, so the answer to this first request is not missed.
  getBatteryInfo();
}

void BatterySection::disposeEvent() { battery_->removeStatusListener(statusListener_); }

void BatterySection::getBatteryInfo() {
  if (isSupported_) battery_->call("getBatteryInfo");
}

void BatterySection::startPolling() {
  if (!isSupported_) return;
  pollingEnabled_ = true;
  // A start while polling already runs restarts the shared frame count too, since a report is
  // requested right below.
  pollingFrames_ = 0;
  ++pollingCount_;
  getBatteryInfo();
}

void BatterySection::stopPolling() {
  if (!isSupported_) return;
  // After two starts the count is 2: the first stop leaves 1 and polling goes on, the second
  // reaches 0 and ends it.
  --pollingCount_;
  if (pollingCount_ <= 0) pollingEnabled_ = false;
}

void BatterySection::asyncUpdate() {
  if (!isSupported_ || !pollingEnabled_) return;
  if (pollingFrames_ >= kPollingFrames) {
    pollingFrames_ = 0;
    getBatteryInfo();
  } else {
    ++pollingFrames_;
  }
}

jp::tenu::kabo::core::handler::CancelKeyPtr BatterySection::addBatteryInfoReceiveHandler(
    std::function<void(double)> handler) {
  if (!batteryInfoReceiveDispatcher_) batteryInfoReceiveDispatcher_ = std::make_unique<Dispatcher>();
  return batteryInfoReceiveDispatcher_->add(std::move(handler));
}

void BatterySection::removeBatteryInfoReceiveHandler(const jp::tenu::kabo::core::handler::CancelKeyPtr& key) {
  if (batteryInfoReceiveDispatcher_) batteryInfoReceiveDispatcher_->remove(key);
}

void BatterySection::batteryInfoHandler(double percent, lang::Int state) {
  const double level = getNormalizedBatteryLevel(percent);
  // The initial level of -1 differs from a first report of 50, which becomes 0.5 and is sent; a
  // second 50 with the same state is not.
  if (level != batteryLevel_ || state != batteryState_) {
    batteryLevel_ = level;
    batteryState_ = state;
    input::RootSend::instant(*hook->dispatcher(),
                             SectionCommand_::Battery{BatteryInput::UpdateBatteryInfo{level, BatteryState{state}}});
  }
  if (batteryInfoReceiveDispatcher_) batteryInfoReceiveDispatcher_->execute(batteryLevel_);
}

}  // namespace vavuzav::context::battery
