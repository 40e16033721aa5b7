/*
 * Sizes a text field from its own font and reports key presses in it. The height is set in a
 * second step, as it needs the font size the base class holds.
 */
#include "platform/ui/InputText.hpp"

#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<InputText> InputText::create(display::DisplayNode* parent, double x, double y, std::string text) {
  return place(std::make_shared<InputText>(std::move(text)), parent, x, y);
}

InputText::InputText(std::string text) : Component("InputText", UiMetrics::kInputTextWidth, 0), text_(std::move(text)) {
  setSize(UiMetrics::kInputTextWidth, UiMetrics::lineHeight(fontSize()));
}

// The event is all that happens here; the text stays as it was.
void InputText::keyDown(std::uint32_t keyCode) { dispatchEvent({std::string(UiEvents::kKeyDown), keyCode}); }

}  // namespace platform::ui
