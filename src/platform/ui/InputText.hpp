#pragma once
// A one-line text the user types into, 100 wide and one line high. A key
// pressed while it has the focus raises "keyDown" with the key's code.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Component.hpp"

namespace platform::ui {

class InputText final : public Component {
 public:
  static std::shared_ptr<InputText> create(display::DisplayNode* parent, double x, double y, std::string text);
  explicit InputText(std::string text);

  const std::string& text() const noexcept { return text_; }
  // The text as the user leaves it (raises nothing).
  void setText(std::string text) { text_ = std::move(text); }
  // The user presses the key inside the field.
  void keyDown(std::uint32_t keyCode);

 private:
  std::string text_;
};

}  // namespace platform::ui
