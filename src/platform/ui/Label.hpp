#pragma once
// A line of text in the kit's label colour; it takes the size of its text.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Component.hpp"

namespace platform::ui {

class Label final : public Component {
 public:
  static std::shared_ptr<Label> create(display::DisplayNode* parent, double x, double y, std::string text);
  explicit Label(std::string text);

  const std::string& text() const noexcept { return text_; }
  // Shows the text and takes its size.
  void setText(std::string text);
  // 24-bit RGB: the kit's label colour when the label was made.
  std::uint32_t color() const noexcept { return color_; }

 private:
  std::string text_;
  std::uint32_t color_ = Style::labelText;
};

}  // namespace platform::ui
