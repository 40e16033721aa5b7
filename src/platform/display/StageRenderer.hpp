#pragma once
// What screen captures need of the GPU display framework: the display
// root's logical size, the back buffer, and drawing the whole display tree
// into a bitmap (rendered into an offscreen texture of the logical size,
// then shown as an image of the given size and drawn into the bitmap).
#include "platform/display/Bitmap.hpp"

namespace platform::display {

class StageRenderer {
 public:
  virtual ~StageRenderer() = default;
  virtual double stageWidth() const = 0;
  virtual double stageHeight() const = 0;
  virtual int backBufferWidth() const = 0;
  virtual int backBufferHeight() const = 0;
  // Without antialiasing.
  virtual void configureBackBuffer(int width, int height) = 0;
  // Draws the display tree into target as an image of imageWidth by
  // imageHeight logical pixels; the texture and the image are released
  // afterwards.
  virtual void drawStage(Bitmap& target, double imageWidth, double imageHeight) = 0;

 protected:
  StageRenderer() = default;
  StageRenderer(const StageRenderer&) = default;
  StageRenderer& operator=(const StageRenderer&) = default;
};

}  // namespace platform::display
