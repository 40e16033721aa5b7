#pragma once
// A texture drawn into from display objects. Stand-in: drawing walks the
// visible images of the object's tree and copies their texture pixels into
// the texture's own, each destination pixel taking the source pixel under
// its centre (so a placement at whole pixels, upright or turned by a
// quarter, copies exactly), blended over what is there. A persistent
// texture keeps its content between draws; another is cleared first.
#include <memory>

#include "platform/display/DisplayNode.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

class RenderTexture {
 public:
  RenderTexture(int width, int height, bool persistent = true, double scale = 1);

  const std::shared_ptr<Texture>& texture() const noexcept { return texture_; }
  int width() const noexcept { return texture_->width(); }
  int height() const noexcept { return texture_->height(); }
  bool persistent() const noexcept { return persistent_; }
  // Draws the object with its own position, scale and matrix.
  void draw(const DisplayNode& object);
  void dispose() { texture_->dispose(); }

 private:
  std::shared_ptr<Texture> texture_;
  bool persistent_;
};

}  // namespace platform::display
