/*
 * Queues images in the packer, then packs them, hands their places to the factory and returns the
 * atlas it makes. Packing comes first because the factory is initialized with the bounds; if it
 * throws, width and height keep their previous values.
 */
#include "packing/texture/AtlasBuilder.hpp"

#include <utility>

namespace packing::texture {

AtlasBuilder::AtlasBuilder(std::unique_ptr<core::RectanglePacker> packer, std::unique_ptr<TextureAtlasFactory> factory)
    : packer_(std::move(packer)), factory_(std::move(factory)) {}

void AtlasBuilder::addSubTexture(std::string name, std::int32_t width, std::int32_t height) {
  packer_->addRectangle(std::move(name), width, height);
}

std::any AtlasBuilder::buildTextureAtlas() {
  const core::Rectangle bounds = packer_->pack();
  width_ = bounds.width;
  height_ = bounds.height;
  factory_->initialize(width_, height_);
  for (const auto& name : packer_->getPackedNames()) {
    if (const auto* place = packer_->getPackedRectangle(name)) factory_->setSubTexture(name, *place);
  }
  return factory_->createTextureAtlas();
}

}  // namespace packing::texture
