#pragma once
// The statistics display: the logic step rate of the last 60 counted
// frames on screen ("logicFps:" and the value, white on a black strip 90 x
// 11 below the framework's own statistics panel), on a layer at the top of
// the stage, scaled by `scale`. No minimum, no maximum, no upload.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/ShapeNode.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextFormat.hpp"
#include "vavuzav/context/debug/fpsCounter/FpsCounter.hpp"

namespace vavuzav::context::debug::fpsCounter {

// A text box on the display tree: the node places it, the field holds its
// format, size and text.
class StatsText final : public platform::display::DisplayNode {
 public:
  StatsText(double width, double x, platform::display::TextFormatAlign align);
  platform::display::TextField field;
};

class ExtraStatsDisplay final : public FpsCounter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.fpsCounter.ExtraStatsDisplay";
  // The display framework's small built-in bitmap font, at its native size.
  static constexpr std::string_view kMiniFont = "mini";
  static constexpr double kNativeSize = -1;

  // No stage: nothing is shown, the rate is still counted.
  ExtraStatsDisplay(double scale, std::shared_ptr<platform::display::DisplayNode> stage,
                    std::shared_ptr<const lang::Clock> clock);

  void startCount() override;
  void updateCount(lang::Int frames) override;
  void stopCount() override {}

  const std::shared_ptr<platform::display::DisplayNode>& layer() const noexcept { return layer_; }
  const platform::display::TextField& valueText() const { return value_->field; }
  std::string toString() const override { return "[ExtraStatsDisplay]"; }

 private:
  std::shared_ptr<const lang::Clock> clock_;
  std::shared_ptr<platform::display::DisplayNode> layer_;
  std::shared_ptr<platform::display::ShapeNode> background_;
  std::shared_ptr<StatsText> label_;
  std::shared_ptr<StatsText> value_;
  double prevTime_ = 0;
  lang::Int proccessedFrame_ = 0;
  lang::Int proccessedLogicFrame_ = 0;
  lang::Int prevProccessedLogicFrame_ = 0;
};

}  // namespace vavuzav::context::debug::fpsCounter
