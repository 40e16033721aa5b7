#pragma once
// A box of several lines of text, 100 x 100 unless resized.
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/Component.hpp"

namespace platform::ui {

class TextArea final : public Component {
 public:
  static std::shared_ptr<TextArea> create(display::DisplayNode* parent, double x, double y, std::string text);
  explicit TextArea(std::string text);

  const std::string& text() const noexcept { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace platform::ui
