#include "platform/display/Image.hpp"

#include <utility>

namespace platform::display {

namespace {

Bounds sizeOf(const Texture* texture) {
  if (texture == nullptr || !(texture->scale() > 0)) return {};
  return {0, 0, texture->width() / texture->scale(), texture->height() / texture->scale()};
}

}  // namespace

Image::Image(std::shared_ptr<Texture> texture) : Mesh(sizeOf(texture.get())) { style()->texture = std::move(texture); }

void Image::setTexture(std::shared_ptr<Texture> texture) {
  if (texture == style()->texture) return;
  setVertexBounds(sizeOf(texture.get()));
  style()->texture = std::move(texture);
}

}  // namespace platform::display
