/*
 * Samples the display rate and the logic rate during a run and uploads one summary at its end.
 * startCount resets the run, updateCount adds up frames and steps and closes a sample at each
 * multiple of kSampleFrames, and stopCount turns the totals into a record and registers it. The
 * extremes and drop counts come from the samples, while the averages come from the running totals,
 * so frames after the last full sample count only in the averages.
 */
#include "vavuzav/context/debug/fpsCounter/FpsCounterImpl.hpp"

#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/MisclogFailure.hpp"
#include "vavuzav/context/debug/MisclogRemoteUtil.hpp"

namespace vavuzav::context::debug::fpsCounter {

namespace {

// In falling order; the index of a threshold is also its index in both spike arrays and fixes its
// place in the summary.
constexpr lang::Int kThresholds[5] = {50, 40, 30, 20, 10};

// Counts per interval in ms as a rate per second (0 for an empty interval).
lang::Int rate(double count, double intervalMs) { return common::math::tolerantTrunc(count / intervalMs * 1000); }

}  // namespace

FpsCounterImpl::FpsCounterImpl(std::string category, std::shared_ptr<HookForSection> hook, MisclogChannel channel)
    : category_(std::move(category)),
      hook_(std::move(hook)),
      channel_(std::move(channel)),
      note_(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Fps}) {}

// The channel's clock wins when there is one; otherwise a single system clock, made on first use,
// serves all counters.
double FpsCounterImpl::now() const {
  static const lang::SystemClock system;
  return (channel_.clock ? *channel_.clock : static_cast<const lang::Clock&>(system)).nowMs();
}

void FpsCounterImpl::startCount() {
  proccessedFrame_ = proccessedLogicFrame_ = prevProccessedLogicFrame_ = 0;
  startedTime_ = prevTime_ = now();
  // Minimum and maximum start at opposite ends so that the first ordinary sample replaces both. A
  // run that ends before any sample is kept reports 1000 as minimum and 0 as maximum.
  minFPS_ = minLogicFPS_ = 1000;
  maxFPS_ = maxLogicFPS_ = 0;
  // Starting from 60 lets the first sample count as a drop: a first rate of 45 is a fall through
  // 50.
  prevFPS_ = prevLogicFPS_ = 60;
  for (auto& s : fpsSpike_) s = 0;
  for (auto& s : logicFpsSpike_) s = 0;
  note_ = jp::tenu::util::Note(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Fps});
  note_.log("FPS計測を開始");
}

void FpsCounterImpl::updateCount(lang::Int frames) {
  proccessedLogicFrame_ += frames;
  proccessedFrame_ += 1;
  if (proccessedFrame_ % kSampleFrames != 0) return;
  const double t = now();
  const double interval = t - prevTime_;
  const lang::Int fps = rate(kSampleFrames, interval);
  // A discarded sample leaves the extremes, the drop counts and the previous rates alone, so the
  // next kept sample is compared with the last kept one. Its frames and steps stay in the totals.
  if (fps <= 1) {
    // Discarded; the next interval starts here.
    prevTime_ = t;
    prevProccessedLogicFrame_ = proccessedLogicFrame_;
    return;
  }
  const lang::Int logicFps = rate(proccessedLogicFrame_ - prevProccessedLogicFrame_, interval);
  if (fps < minFPS_) minFPS_ = fps;
  if (fps > maxFPS_) maxFPS_ = fps;
  if (logicFps < minLogicFPS_) minLogicFPS_ = logicFps;
  if (logicFps > maxLogicFPS_) maxLogicFPS_ = logicFps;
  prevTime_ = t;
  for (int i = 0; i < 5; ++i) {
    const lang::Int T = kThresholds[i];
    // Only a crossing counts, not staying low. A fall from 55 to 25 adds one each for 50, 40 and
    // 30; a following sample of 25 adds nothing, and 50 must be exceeded again before it can count
    // anew.
    if (prevFPS_ > T && fps <= T) ++fpsSpike_[i];
    if (prevLogicFPS_ > T && logicFps <= T) ++logicFpsSpike_[i];
  }
  prevFPS_ = fps;
  prevLogicFPS_ = logicFps;
  prevProccessedLogicFrame_ = proccessedLogicFrame_;
}

MisclogRecord FpsCounterImpl::summary(double nowMs) const {
  const double elapsed = nowMs - startedTime_;
  MisclogRecord r;
  // The position in this array is the field number in the record: display minimum, average and
  // maximum, the same three for logic, then the five drop counts of each. Reordering changes what
  // the uploaded fields mean.
  const lang::Int values[16] = {minFPS_,
                                rate(proccessedFrame_, elapsed),
                                maxFPS_,
                                minLogicFPS_,
                                rate(proccessedLogicFrame_, elapsed),
                                maxLogicFPS_,
                                fpsSpike_[0],
                                fpsSpike_[1],
                                fpsSpike_[2],
                                fpsSpike_[3],
                                fpsSpike_[4],
                                logicFpsSpike_[0],
                                logicFpsSpike_[1],
                                logicFpsSpike_[2],
                                logicFpsSpike_[3],
                                logicFpsSpike_[4]};
  for (std::size_t i = 0; i < MisclogRecord::kBigints; ++i) r.bigint[i] = lang::Some(values[i]);
  r.category = lang::Some(category_);
  return r;
}

void FpsCounterImpl::stopCount() {
  const MisclogRecord record = summary(now());
  note_.log("FPS計測の終了、サーバーにデーターを送信");
  // The callbacks hold what they use: the counter is disposed as it stops.
  auto hook = hook_;
  // A copy on the heap, owned by the error callback, because the upload may end after this counter
  // and its own note are gone.
  auto note = std::make_shared<jp::tenu::util::Note>(note_);
  MisclogRemoteUtil::register_(
      channel_, devConfig->isStrictRemote(), record, [](const registry::ValueTree&) {},
      [hook, note](const remote::RemoteErrorPtr& error) { MisclogFailure::report(hook.get(), *note, error); }, note.get(),
      devConfig->connectionTotalTimeout);
}

}  // namespace vavuzav::context::debug::fpsCounter
