#include "platform/display/MovieClip.hpp"

#include <utility>

namespace platform::display {

namespace {

std::shared_ptr<Texture> firstOf(const std::vector<std::shared_ptr<Texture>>& textures) {
  return textures.empty() ? nullptr : textures.front();
}

}  // namespace

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : Image(firstOf(textures)), textures_(std::move(textures)), fps_(fps) {}

void MovieClip::setCurrentFrame(std::size_t index) {
  if (textures_.empty()) return;
  if (index >= textures_.size()) index = textures_.size() - 1;
  if (index == current_) return;
  current_ = index;
  setTexture(textures_[index]);
}

}  // namespace platform::display
