#pragma once
// Captures of the whole display. Every operation takes the display
// framework's renderer, or null when none runs: then a capture is an opaque
// 1 x 1 bitmap and the clipboard and file operations do nothing.
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Clipboard.hpp"
#include "platform/display/StageRenderer.hpp"
#include "platform/file/File.hpp"

namespace vavuzav::common::tools {

struct ScreenShotTools {
  // An opaque bitmap of ceil(width * scale) x ceil(height * scale) pixels;
  // a scale of 0 or less gives 1 x 1 without touching the back buffer.
  static platform::display::Bitmap takeScreenShot(platform::display::StageRenderer* stage, double scale);
  static platform::display::Bitmap takeScreenShotWithBackBufferSize(platform::display::StageRenderer* stage);
  static void copyToClipboard(platform::display::StageRenderer* stage, platform::display::Clipboard& clipboard,
                              double scale);
  // Writes the capture as PNG to the file, replacing earlier content.
  static void saveToFile(platform::display::StageRenderer* stage, const platform::file::File& file, double scale);
};

}  // namespace vavuzav::common::tools
