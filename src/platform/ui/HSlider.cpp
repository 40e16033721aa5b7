/*
 * Keeps a raw position within its bounds and hands out a rounded one. The constructor and slide
 * both store through setValue, and only slide raises the change event.
 */
#include "platform/ui/HSlider.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<HSlider> HSlider::create(display::DisplayNode* parent, double x, double y, double minimum,
                                         double maximum, double value, EventListener defaultHandler) {
  auto slider = place(std::make_shared<HSlider>(minimum, maximum, value), parent, x, y);
  slider->defaultHandler_ = slider->listenDefault(UiEvents::kChange, std::move(defaultHandler));
  return slider;
}

HSlider::HSlider(double minimum, double maximum, double value)
    : Component("HSlider", UiMetrics::kSliderWidth, UiMetrics::kSliderHeight),
      minimum_(std::min(minimum, maximum)),
      maximum_(std::max(minimum, maximum)) {
  setValue(value);
}

// A raw 0.237 is 23.7 ticks, which rounds to 24 and gives 0.24.
double HSlider::value() const { return std::round(value_ / kTick) * kTick; }

void HSlider::setValue(double value) noexcept {
  // NaN is tested first because it compares false with both bounds, so std::clamp would hand it
  // back.
  value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
}

void HSlider::slide(double value) {
  setValue(value);
  dispatchEvent({std::string(UiEvents::kChange)});
}

}  // namespace platform::ui
