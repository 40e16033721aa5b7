/*
 * Builds a labelled box and toggles it on a click. The size starts at zero because it depends on
 * the font size, which the base class holds: one line height for the square plus the label's
 * width.
 */
#include "platform/ui/CheckBox.hpp"

#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<CheckBox> CheckBox::create(display::DisplayNode* parent, double x, double y, std::string label,
                                           EventListener defaultHandler) {
  auto box = place(std::make_shared<CheckBox>(std::move(label)), parent, x, y);
  box->defaultHandler_ = box->listenDefault(UiEvents::kClick, std::move(defaultHandler));
  return box;
}

CheckBox::CheckBox(std::string label) : Component("CheckBox", 0, 0), label_(std::move(label)) {
  const double line = UiMetrics::lineHeight(fontSize());
  setSize(line + UiMetrics::textWidth(label_, fontSize()), line);
}

void CheckBox::click() {
  selected_ = !selected_;
  // Raised after the flip, so a handler that reads selected() sees the new state.
  dispatchEvent({std::string(UiEvents::kClick)});
}

}  // namespace platform::ui
