/*
 * Makes a text box with a fixed starting size; unlike a label, it keeps that size when its text
 * changes.
 */
#include "platform/ui/TextArea.hpp"

#include <utility>

#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<TextArea> TextArea::create(display::DisplayNode* parent, double x, double y, std::string text) {
  return place(std::make_shared<TextArea>(std::move(text)), parent, x, y);
}

TextArea::TextArea(std::string text)
    : Component("TextArea", UiMetrics::kTextAreaWidth, UiMetrics::kTextAreaHeight), text_(std::move(text)) {}

}  // namespace platform::ui
