/*
 * Renders the stage into an opaque bitmap, either at a chosen scale or at the back buffer's
 * current size, and passes scaled captures on to the clipboard or a PNG file. The scaled capture
 * resizes the renderer's shared back buffer for the draw and then puts its old size back.
 */
#include "vavuzav/common/tools/ScreenShotTools.hpp"

#include <cmath>

#include "platform/display/PngEncoder.hpp"
#include "platform/file/FileStream.hpp"

namespace vavuzav::common::tools {

using platform::display::Bitmap;

Bitmap ScreenShotTools::takeScreenShot(platform::display::StageRenderer* stage, double scale) {
  // Written as a negation so that a NaN scale is turned away too.
  if (stage == nullptr || !(scale > 0)) return Bitmap::make(1, 1, false);
  const double width = stage->stageWidth();
  const double height = stage->stageHeight();
  Bitmap bitmap =
      Bitmap::make(static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)), false);
  const int oldWidth = stage->backBufferWidth();
  const int oldHeight = stage->backBufferHeight();
  stage->configureBackBuffer(bitmap.width, bitmap.height);
  // The extent is taken from the rounded-up bitmap: a width of 101 at scale 0.5 gives 51 pixels,
  // drawn as 102 stage units, which keeps the scale exact.
  stage->drawStage(bitmap, bitmap.width / scale, bitmap.height / scale);
  stage->configureBackBuffer(oldWidth, oldHeight);
  return bitmap;
}

Bitmap ScreenShotTools::takeScreenShotWithBackBufferSize(platform::display::StageRenderer* stage) {
  if (stage == nullptr) return Bitmap::make(1, 1, false);
  Bitmap bitmap = Bitmap::make(stage->backBufferWidth(), stage->backBufferHeight(), false);
  stage->drawStage(bitmap, stage->stageWidth(), stage->stageHeight());
  return bitmap;
}

void ScreenShotTools::copyToClipboard(platform::display::StageRenderer* stage, platform::display::Clipboard& clipboard,
                                      double scale) {
  if (stage == nullptr) return;
  clipboard.setBitmap(takeScreenShot(stage, scale));
}

void ScreenShotTools::saveToFile(platform::display::StageRenderer* stage, const platform::file::File& file,
                                 double scale) {
  // Without this return, the 1 x 1 bitmap of a null stage would be written to the file.
  if (stage == nullptr) return;
  const auto png = platform::display::PngEncoder::encode(takeScreenShot(stage, scale));
  platform::file::FileStream stream;
  stream.open(file, platform::file::FileMode::Write);
  stream.writeBytes(png);
  stream.close();
}

}  // namespace vavuzav::common::tools
