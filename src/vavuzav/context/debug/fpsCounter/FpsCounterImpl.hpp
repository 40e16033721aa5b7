#pragma once
// A frame-rate measuring run: one sample of the display frame rate and of
// the logic step rate every 60 counted frames (the lowest and highest of
// each, and how often each dropped to or below 50, 40, 30, 20 and 10), and
// at the stop one misc log of the summary with the averages over the whole
// run, the time of inactive frames included.
//
// A sample of 1 frame per second or less (60 frames that took 60 s or
// more, as when the application was in the background) is discarded; the
// next sample's interval starts at it, so that one long pause does not
// discard every later sample of the run.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/debug/MisclogChannel.hpp"
#include "vavuzav/context/debug/MisclogRecord.hpp"
#include "vavuzav/context/debug/fpsCounter/FpsCounter.hpp"

namespace vavuzav::context::debug::fpsCounter {

class FpsCounterImpl final : public FpsCounter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.fpsCounter.FpsCounterImpl";
  static constexpr lang::Int kSampleFrames = 60;

  FpsCounterImpl(std::string category, std::shared_ptr<HookForSection> hook, MisclogChannel channel);

  void startCount() override;
  void updateCount(lang::Int frames) override;
  void stopCount() override;

  std::string toString() const override { return "[FpsCounterImpl]"; }

 private:
  // The summary the stop uploads, as of nowMs.
  MisclogRecord summary(double nowMs) const;
  double now() const;

  std::string category_;
  std::shared_ptr<HookForSection> hook_;
  MisclogChannel channel_;
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::util::Note note_;
  double startedTime_ = 0;
  double prevTime_ = 0;
  lang::Int proccessedFrame_ = 0;
  lang::Int proccessedLogicFrame_ = 0;
  lang::Int prevProccessedLogicFrame_ = 0;
  lang::Int minFPS_ = 1000;
  lang::Int maxFPS_ = 0;
  lang::Int minLogicFPS_ = 1000;
  lang::Int maxLogicFPS_ = 0;
  lang::Int prevFPS_ = 60;
  lang::Int prevLogicFPS_ = 60;
  // By threshold: 50, 40, 30, 20, 10.
  lang::Int fpsSpike_[5] = {};
  lang::Int logicFpsSpike_[5] = {};
};

}  // namespace vavuzav::context::debug::fpsCounter
