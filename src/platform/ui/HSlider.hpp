#pragma once
// A horizontal slider between a minimum and a maximum. Its raw value is
// where the user left it; its value is the raw value rounded to the tick
// (0.01). Moving it raises "change".
#include <memory>

#include "platform/ui/Component.hpp"

namespace platform::ui {

class HSlider final : public Component {
 public:
  static constexpr double kTick = 0.01;

  static std::shared_ptr<HSlider> create(display::DisplayNode* parent, double x, double y, double minimum,
                                         double maximum, double value, EventListener defaultHandler = {});
  HSlider(double minimum, double maximum, double value);

  double minimum() const noexcept { return minimum_; }
  double maximum() const noexcept { return maximum_; }
  double rawValue() const noexcept { return value_; }
  double value() const;
  // Held between the minimum and the maximum; raises nothing.
  void setValue(double value) noexcept;
  // The user moves the slider to `value` (held between the bounds).
  void slide(double value);
  EventListenerId defaultHandlerId() const noexcept { return defaultHandler_; }

 private:
  double minimum_;
  double maximum_;
  double value_ = 0;
  EventListenerId defaultHandler_ = 0;
};

}  // namespace platform::ui
