/*
 * Keeps the fonts in one process-wide map by name. The map shares ownership, so a font that is
 * replaced or unregistered lives on while another holder keeps it.
 */
#include "platform/display/BitmapFontRegistry.hpp"

#include <utility>

namespace platform::display {

void BitmapFontRegistry::registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
  fonts().insert_or_assign(name, std::move(font));
}

std::shared_ptr<BitmapFont> BitmapFontRegistry::getBitmapFont(std::string_view name) {
  const auto it = fonts().find(name);
  return it == fonts().end() ? nullptr : it->second;
}

void BitmapFontRegistry::unregisterBitmapFont(std::string_view name, bool dispose) {
  const auto it = fonts().find(name);
  if (it == fonts().end()) return;
  // Disposing only marks the font, and an entry may be null.
  if (dispose && it->second) it->second->dispose();
  fonts().erase(it);
}

}  // namespace platform::display
