/*
 * Hands out the default font and makes sure the display layer knows its name, registering the
 * faces from the settings when it does not.
 */
#include "vavuzav/ui/Fonts.hpp"

#include "platform/display/EmbeddedFonts.hpp"
#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::ui {

const Font& Fonts::defaultFont() {
  static const Font font{std::string(kDefaultFontName)};
  // Asked on every call, not just the first, so a lost registration is renewed.
  if (!platform::display::EmbeddedFonts::isRegistered(font.fontName)) {
    const auto& settings = config::setting::Settings::current();
    platform::display::EmbeddedFonts::registerFont(font.fontName,
                                                   settings.text(config::setting::SettingKey::FontRegularFile),
                                                   settings.text(config::setting::SettingKey::FontBoldFile));
  }
  return font;
}

}  // namespace vavuzav::ui
