#pragma once
// The character format of a text field: alignment, font name, size (in
// pixels), colour (0xRRGGBB), bold, and letter spacing (pixels added after
// each character but the last).
#include <cstdint>
#include <string>

namespace platform::display {

enum class TextFormatAlign { Left, Center, Right };

struct TextFormat {
  TextFormatAlign align = TextFormatAlign::Left;
  std::string font;
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  double letterSpacing = 0;
};

}  // namespace platform::display
