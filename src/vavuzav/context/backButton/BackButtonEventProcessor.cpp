/*
 * Ties a pair of keyboard listeners to the lifetime of the gear and funnels both into one handler,
 * which learns the direction of the key from the number bound in each lambda.
 */
#include "vavuzav/context/backButton/BackButtonEventProcessor.hpp"

#include <utility>

#include "vavuzav/context/BackButtonInput.hpp"
#include "vavuzav/context/SectionCommand_/BackButton.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::backButton {

using platform::display::KeyEventKind;

BackButtonEventProcessor::BackButtonEventProcessor(std::shared_ptr<platform::display::KeyboardEvents> keys)
    : keys_(std::move(keys)) {
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) {
    if (!keys_) return;
    const auto down = keys_->addKeyListener(KeyEventKind::Down, [this](auto& e) { onKey(e, 0); });
    const auto up = keys_->addKeyListener(KeyEventKind::Up, [this](auto& e) { onKey(e, 1); });
    // The task captures its own copy of the shared pointer with both listener ids, so there is
    // still a source to unregister from. A listener left behind would call through a dangling
    // this.
    gear.disposeTask([keys = keys_, down, up] {
      keys->removeKeyListener(down);
      keys->removeKeyListener(up);
    });
  });
}

void BackButtonEventProcessor::onKey(platform::display::KeyEvent& event, lang::Int input) {
  // Other keys return before preventDefault, so their platform handling stays untouched.
  if (event.keyCode != platform::display::KeyEvent::kBack || defaultEventBehavior) return;
  event.preventDefault();
  input::RootSend::instant(*hook->dispatcher(), SectionCommand_::BackButton{BackButtonInput{input}});
}

}  // namespace vavuzav::context::backButton
