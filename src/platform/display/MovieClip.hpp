#pragma once
// An image that shows one texture of a list at a time, chosen by its index
// (from 0). The frame rate is kept; this stand-in never plays by itself.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

class MovieClip : public Image {
 public:
  // At least one texture; the first is shown.
  explicit MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps = 60);

  std::size_t numFrames() const noexcept { return textures_.size(); }
  // The index of the texture shown.
  std::size_t currentFrame() const noexcept { return current_; }
  // An index past the last shows the last.
  void setCurrentFrame(std::size_t index);
  double fps() const noexcept { return fps_; }
  const std::vector<std::shared_ptr<Texture>>& textures() const noexcept { return textures_; }

 private:
  std::vector<std::shared_ptr<Texture>> textures_;
  std::size_t current_ = 0;
  double fps_;
};

}  // namespace platform::display
