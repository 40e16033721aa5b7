/*
 * Makes a fixed-size button and turns click() into an event for its listeners. create attaches the
 * default handler to the placed button; one built by the constructor alone keeps handler id 0.
 */
#include "platform/ui/PushButton.hpp"

#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<PushButton> PushButton::create(display::DisplayNode* parent, double x, double y, std::string label,
                                               EventListener defaultHandler) {
  auto button = place(std::make_shared<PushButton>(std::move(label)), parent, x, y);
  button->defaultHandler_ = button->listenDefault(UiEvents::kClick, std::move(defaultHandler));
  return button;
}

PushButton::PushButton(std::string label)
    : Component("PushButton", UiMetrics::kPushButtonWidth, UiMetrics::kPushButtonHeight), label_(std::move(label)) {}

// Changes no state of the button itself.
void PushButton::click() { dispatchEvent({std::string(UiEvents::kClick)}); }

}  // namespace platform::ui
