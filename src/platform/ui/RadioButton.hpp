#pragma once
// A round box with a label, one of a group (RadioGroup): selecting it
// deselects the group's others. A click selects it and raises "click".
// Sized one text line high, the box as wide as high, then the label's text.
#include <memory>
#include <string>

#include "platform/ui/Component.hpp"
#include "platform/ui/RadioGroup.hpp"

namespace platform::ui {

class RadioButton final : public Component {
 public:
  static std::shared_ptr<RadioButton> create(display::DisplayNode* parent, double x, double y, std::string label,
                                             bool selected, std::shared_ptr<RadioGroup> group,
                                             EventListener defaultHandler = {});
  RadioButton(std::string label, std::shared_ptr<RadioGroup> group);

  const std::string& label() const noexcept { return label_; }
  bool selected() const noexcept { return selected_; }
  // Selecting deselects the rest of the group.
  void setSelected(bool selected);
  // Without touching the group (the group's own use).
  void setSelectedAlone(bool selected) noexcept { selected_ = selected; }
  const std::shared_ptr<RadioGroup>& group() const noexcept { return group_; }
  EventListenerId defaultHandlerId() const noexcept { return defaultHandler_; }
  // A click as the user gives it.
  void click();

 private:
  std::string label_;
  std::shared_ptr<RadioGroup> group_;
  bool selected_ = false;
  EventListenerId defaultHandler_ = 0;
};

}  // namespace platform::ui
