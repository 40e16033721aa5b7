#pragma once
// A button with a caption, 100 x 22 whatever the caption. It raises
// "click" when clicked; the handler it is made with (its default click
// handler) is its first listener, which its owner removes by its id.
#include <memory>
#include <string>

#include "platform/ui/Component.hpp"

namespace platform::ui {

class PushButton final : public Component {
 public:
  static std::shared_ptr<PushButton> create(display::DisplayNode* parent, double x, double y, std::string label,
                                            EventListener defaultHandler = {});
  explicit PushButton(std::string label);

  const std::string& label() const noexcept { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }
  // The default click handler's listener; 0 without one.
  EventListenerId defaultHandlerId() const noexcept { return defaultHandler_; }
  // A click as the user gives it.
  void click();

 private:
  std::string label_;
  EventListenerId defaultHandler_ = 0;
};

}  // namespace platform::ui
