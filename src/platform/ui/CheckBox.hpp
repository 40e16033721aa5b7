#pragma once
// A square box with a label, checked or not; a click toggles it and raises
// "click". Sized as a radio button.
#include <memory>
#include <string>

#include "platform/ui/Component.hpp"

namespace platform::ui {

class CheckBox final : public Component {
 public:
  static std::shared_ptr<CheckBox> create(display::DisplayNode* parent, double x, double y, std::string label,
                                          EventListener defaultHandler = {});
  explicit CheckBox(std::string label);

  const std::string& label() const noexcept { return label_; }
  bool selected() const noexcept { return selected_; }
  void setSelected(bool selected) noexcept { selected_ = selected; }
  EventListenerId defaultHandlerId() const noexcept { return defaultHandler_; }
  // A click as the user gives it.
  void click();

 private:
  std::string label_;
  bool selected_ = false;
  EventListenerId defaultHandler_ = 0;
};

}  // namespace platform::ui
