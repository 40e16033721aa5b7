/*
 * Records the battery level from start to stop and uploads the result. Each report reaches
 * batteryInfoHandler, which drops repeats, adds a line, informs the log listeners and, once the
 * level has fallen far enough, sends a Stop input through the root instead of calling stopCount
 * itself. handlerCancelKey_ also serves as the running flag, so it must be set and cleared
 * together with the handler.
 */
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"

#include <utility>

#include "lang/Clock.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/time/DeviceTimeZone.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/BatteryMeasuring.hpp"
#include "vavuzav/context/debug/MisclogFailure.hpp"
#include "vavuzav/context/debug/MisclogRemoteUtil.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::debug::batteryCounter {

BatteryCounter::BatteryCounter(MisclogChannel channel)
    : channel_(std::move(channel)), note_(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Battery}) {
  // A run still measuring when the tree goes leaves no handler behind.
  gear.disposeTask([this] {
    if (const auto& section = battery.get(); section && handlerCancelKey_)
      section->removeBatteryInfoReceiveHandler(handlerCancelKey_);
  });
}

std::string BatteryCounter::line(double nowMs, double level) {
  return common::time::DeviceTimeZone::fields(nowMs).format("%Y-%m-%d %H:%M:%S") + "," + lang::numberToText(level);
}

void BatteryCounter::startCount(const std::string& tag, double volume) {
  tag_ = tag;
  volume_ = volume;
  logs_.clear();
  previousBatteryLevel_ = -1;
  // One handler and one polling use a run: a start over a running run
  // replaces its handler.
  if (handlerCancelKey_) {
    battery->removeBatteryInfoReceiveHandler(handlerCancelKey_);
  } else {
    battery->startPolling();
  }
  handlerCancelKey_ = battery->addBatteryInfoReceiveHandler([this](double level) { batteryInfoHandler(level); });
}

void BatteryCounter::batteryInfoHandler(double level) {
  // -1 means that no report has arrived since the start, so this one becomes the level the fall is
  // measured from. It must be tested before the previous level is overwritten.
  if (previousBatteryLevel_ == -1) initialBatteryLevel_ = level;
  if (level == previousBatteryLevel_) return;
  previousBatteryLevel_ = level;
  addLine(line(channel_.clock->nowMs(), level));
  // With a volume of 0.25 and a first report of 0.75, the stop is sent at 0.5 or below. Until
  // stopCount runs, each further change below that sends it again.
  if (level <= initialBatteryLevel_ - volume_) {
    if (const auto root = hook->dispatcher()) {
      input::RootSend::instant(*root, SectionCommand_::BatteryMeasuring{BatteryMeasuringInput::Stop{}});
    } else {
      note_.warning("the gateway does not run: the battery run's stop is not sent");
    }
  }
}

void BatteryCounter::addLine(std::string text) {
  logs_.push_back(std::move(text));
  // The text was moved into the list, so it is read back from there.
  note_.log(logs_.back());
  logDispatcher_.execute(logs_);
}

jp::tenu::kabo::core::handler::CancelKeyPtr BatteryCounter::addLogHandler(std::function<void(const Lines&)> listener) {
  return logDispatcher_.add(std::move(listener));
}

void BatteryCounter::removeLogHandler(const jp::tenu::kabo::core::handler::CancelKeyPtr& key) {
  logDispatcher_.remove(key);
}

MisclogRecord BatteryCounter::record() const {
  MisclogRecord r;
  r.category = lang::Some(std::string("battery"));
  // Sent as a whole number of hundredths: a volume of 0.25 becomes 25.
  r.bigint[0] = lang::Some(common::math::tolerantTrunc(volume_ * 100));
  std::string text;
  for (std::size_t i = 0; i < logs_.size(); ++i) {
    if (i != 0) text += '\n';
    text += logs_[i];
  }
  r.text_0 = lang::Some(std::move(text));
  r.varchar[0] = lang::Some(tag_);
  return r;
}

void BatteryCounter::stopCount() {
  // Only a running run has a handler and a polling use to give back; the upload below happens
  // either way.
  if (handlerCancelKey_) {
    battery->removeBatteryInfoReceiveHandler(handlerCancelKey_);
    handlerCancelKey_ = nullptr;
    battery->stopPolling();
  }
  note_.log("バッテリー計測の終了、サーバーにデーターを送信");
  // The callbacks hold this pointer, which keeps the counter and its note alive until the answer
  // arrives.
  auto self = std::static_pointer_cast<BatteryCounter>(shared_from_this());
  MisclogRemoteUtil::register_(
      channel_, devConfig->isStrictRemote(), record(),
      [self](const registry::ValueTree&) { self->note_.log("バッテリー計測の送信が完了しました"); },
      [self](const remote::RemoteErrorPtr& error) { MisclogFailure::report(self->hook.get().get(), self->note_, error); },
      &note_, devConfig->connectionTotalTimeout);
}

}  // namespace vavuzav::context::debug::batteryCounter
