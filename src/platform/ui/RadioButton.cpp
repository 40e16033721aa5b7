/*
 * Makes a button that shares ownership of its group and keeps the group's selection exclusive.
 * create joins the group, sets the first state and then attaches the default handler.
 */
#include "platform/ui/RadioButton.hpp"

#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<RadioButton> RadioButton::create(display::DisplayNode* parent, double x, double y, std::string label,
                                                 bool selected, std::shared_ptr<RadioGroup> group,
                                                 EventListener defaultHandler) {
  auto button = place(std::make_shared<RadioButton>(std::move(label), std::move(group)), parent, x, y);
  button->group_->join(button);
  button->setSelected(selected);
  button->defaultHandler_ = button->listenDefault(UiEvents::kClick, std::move(defaultHandler));
  return button;
}

// A null group is replaced by a new one, so group_ can be used untested. At font size 10, "Yes"
// gives 15 + 18 = 33 wide, 15 high.
RadioButton::RadioButton(std::string label, std::shared_ptr<RadioGroup> group)
    : Component("RadioButton", 0, 0),
      label_(std::move(label)),
      group_(group ? std::move(group) : std::make_shared<RadioGroup>()) {
  const double line = UiMetrics::lineHeight(fontSize());
  setSize(line + UiMetrics::textWidth(label_, fontSize()), line);
}

void RadioButton::setSelected(bool selected) {
  selected_ = selected;
  // Deselecting leaves the others alone, so a group may have nothing selected.
  if (selected) group_->deselectOthers(*this);
}

void RadioButton::click() {
  setSelected(true);
  dispatchEvent({std::string(UiEvents::kClick)});
}

}  // namespace platform::ui
