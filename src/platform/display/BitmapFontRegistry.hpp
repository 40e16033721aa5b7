#pragma once
// The bitmap fonts text fields can use, by name, for the whole display.
// Unregistering leaves the font undisposed unless asked.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/BitmapFont.hpp"

namespace platform::display {

class BitmapFontRegistry {
 public:
  // Replaces a font registered under the name.
  static void registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name);
  // The font of that name, or none.
  static std::shared_ptr<BitmapFont> getBitmapFont(std::string_view name);
  static void unregisterBitmapFont(std::string_view name, bool dispose = false);
  static void clearForTesting() { fonts().clear(); }

 private:
  static std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>>& fonts() {
    static std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> f;
    return f;
  }
};

}  // namespace platform::display
