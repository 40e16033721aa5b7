#pragma once
// The fonts built into the application, by the name a text format gives:
// each name has a regular and a bold face file. Text fields with embedded
// fonts draw only these; a name that is not registered draws nothing.
#include <memory>
#include <string>

#include "platform/display/FontFace.hpp"

namespace platform::display {

struct EmbeddedFonts {
  static void registerFont(const std::string& name, const std::string& regularFile, const std::string& boldFile);
  static bool isRegistered(const std::string& name);
  // The face of the name in that weight, or null.
  static std::shared_ptr<FontFace> face(const std::string& name, bool bold);
};

}  // namespace platform::display
