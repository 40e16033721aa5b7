#pragma once
// The kit-wide settings of the user-interface kit: whether text is drawn
// with embedded fonts, the font size and the colour of label text. They
// are global to the kit: a control takes them when it is made, so a change
// reaches every control made afterwards, whoever made it.
#include <cstdint>

namespace platform::ui {

struct Style {
  static constexpr bool kDefaultEmbedFonts = false;
  static constexpr double kDefaultFontSize = 10;
  // 24-bit RGB.
  static constexpr std::uint32_t kDefaultLabelText = 0x666666;

  inline static bool embedFonts = kDefaultEmbedFonts;
  inline static double fontSize = kDefaultFontSize;
  inline static std::uint32_t labelText = kDefaultLabelText;

  // Back to the defaults (tests).
  static void reset() noexcept {
    embedFonts = kDefaultEmbedFonts;
    fontSize = kDefaultFontSize;
    labelText = kDefaultLabelText;
  }
};

}  // namespace platform::ui
