/*
 * Keeps the members of a group and clears the ones not chosen. Buttons own their group, so owning
 * pointers back would keep both alive forever.
 */
#include "platform/ui/RadioGroup.hpp"

#include "platform/ui/RadioButton.hpp"

namespace platform::ui {

std::vector<std::shared_ptr<RadioButton>> RadioGroup::buttons() const {
  std::vector<std::shared_ptr<RadioButton>> out;
  for (const auto& m : members_) {
    if (auto b = m.lock()) out.push_back(std::move(b));
  }
  return out;
}

void RadioGroup::join(const std::shared_ptr<RadioButton>& button) {
  std::erase_if(members_, [](const std::weak_ptr<RadioButton>& m) { return m.expired(); });
  members_.push_back(button);
}

void RadioGroup::deselectOthers(const RadioButton& chosen) const {
  for (const auto& b : buttons()) {
    // setSelected is avoided here; the group needs only the flag cleared.
    if (b.get() != &chosen) b->setSelectedAlone(false);
  }
}

}  // namespace platform::ui
