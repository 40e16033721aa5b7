/*
 * Builds a text control whose size follows its text: the constructor and later changes both go
 * through setText, so the stored text and the size stay in step.
 */
#include "platform/ui/Label.hpp"

#include <utility>

#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<Label> Label::create(display::DisplayNode* parent, double x, double y, std::string text) {
  return place(std::make_shared<Label>(std::move(text)), parent, x, y);
}

Label::Label(std::string text) : Component("Label", 0, 0) { setText(std::move(text)); }

void Label::setText(std::string text) {
  text_ = std::move(text);
  setSize(UiMetrics::textWidth(text_, fontSize()), UiMetrics::lineHeight(fontSize()));
}

}  // namespace platform::ui
