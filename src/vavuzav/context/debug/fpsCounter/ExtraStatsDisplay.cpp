/*
 * Counts logic steps per display frame and shows their rate as text on a small layer of its own.
 * The constructor builds the layer and hangs it on the stage, startCount takes the base time and
 * zeroes the counts, and updateCount then measures each block of kSampleFrames calls against the
 * values kept from the block before. Without startCount the first block would be measured from
 * time 0.
 */
#include "vavuzav/context/debug/fpsCounter/ExtraStatsDisplay.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/TextFormat.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/context/debug/fpsCounter/FpsCounterImpl.hpp"

namespace vavuzav::context::debug::fpsCounter {

namespace {

using platform::display::TextFormat;
using platform::display::TextFormatAlign;

}  // namespace

StatsText::StatsText(double width, double x, TextFormatAlign align) : DisplayNode("text", width, 11) {
  this->x = x;
  field.setWidth(width);
  field.setHeight(11);
  TextFormat f;
  f.align = align;
  f.font = std::string(ExtraStatsDisplay::kMiniFont);
  f.size = ExtraStatsDisplay::kNativeSize;
  f.color = 0xFFFFFF;
  field.setDefaultTextFormat(f);
}

ExtraStatsDisplay::ExtraStatsDisplay(double scale, std::shared_ptr<platform::display::DisplayNode> stage,
                                     std::shared_ptr<const lang::Clock> clock)
    : clock_(std::move(clock)),
      layer_(std::make_shared<platform::display::DisplayNode>("extraStats")),
      background_(std::make_shared<platform::display::ShapeNode>()),
      label_(std::make_shared<StatsText>(90, 2, TextFormatAlign::Left)),
      value_(std::make_shared<StatsText>(89, 0, TextFormatAlign::Right)) {
  // The layer's own scale does not reach its position, so the offset is multiplied here: at scale
  // 2 the strip sits at y 64 and is 22 high.
  layer_->y = 32 * scale;
  layer_->scaleX = scale;
  layer_->scaleY = scale;
  background_->fillRect(platform::display::Bounds{0, 0, 90, 11}, 0x000000, 1);
  label_->field.setText("logicFps:");
  layer_->addChild(background_);
  layer_->addChild(label_);
  layer_->addChild(value_);
  if (stage) stage->addChild(layer_);
  // The task captures the layer pointer by value rather than this, so it does not depend on the
  // members still being there when it runs.
  gear.disposeTask([layer = layer_] {
    layer->removeFromParent();
    layer->dispose();
  });
}

void ExtraStatsDisplay::startCount() {
  proccessedFrame_ = proccessedLogicFrame_ = prevProccessedLogicFrame_ = 0;
  prevTime_ = clock_->nowMs();
}

void ExtraStatsDisplay::updateCount(lang::Int frames) {
  proccessedLogicFrame_ += frames;
  proccessedFrame_ += 1;
  if (proccessedFrame_ % FpsCounterImpl::kSampleFrames != 0) return;
  const double t = clock_->nowMs();
  // Steps per millisecond times 1000: 120 steps in 2000 ms show 60.
  const lang::Int logicFps =
      common::math::tolerantTrunc((proccessedLogicFrame_ - prevProccessedLogicFrame_) / (t - prevTime_) * 1000);
  prevTime_ = t;
  prevProccessedLogicFrame_ = proccessedLogicFrame_;
  value_->field.setText(lang::intToText(logicFps));
}

}  // namespace vavuzav::context::debug::fpsCounter
