/*
 * Collects one holder node per image in a layer, draws the layer into the render texture in one go
 * and returns the atlas describing the regions. A build must call initialize, then setSubTexture
 * for each place, then createTextureAtlas, which disposes the layer; the next build therefore
 * starts with initialize again.
 */
#include "packing/texture/display/GpuTextureAtlasFactory.hpp"

#include <algorithm>
#include <utility>

#include "platform/display/Bounds.hpp"
#include "platform/display/Matrix2D.hpp"

namespace packing::texture::display {

using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::Matrix2D;
using platform::display::RenderTexture;
using platform::display::TextureAtlas;

GpuTextureAtlasFactory::GpuTextureAtlasFactory(ContentResolver resolver, std::shared_ptr<RenderTexture> renderTexture,
                                               std::int32_t offsetX, std::int32_t offsetY)
    : resolver_(std::move(resolver)), renderTexture_(std::move(renderTexture)), offsetX_(offsetX), offsetY_(offsetY) {}

void GpuTextureAtlasFactory::initialize(std::int32_t width, std::int32_t height) {
  if (!renderTexture_) renderTexture_ = std::make_shared<RenderTexture>(std::max(width, 1), std::max(height, 1), true, 1);
  // Atlas and layer are new for each build, so regions and holders of the last one do not mix with
  // these.
  textureAtlas_ = std::make_shared<TextureAtlas>(renderTexture_->texture());
  imageLayer_ = std::make_shared<DisplayNode>("imageLayer");
}

void GpuTextureAtlasFactory::setSubTexture(const std::string& name, const core::RotatableRectangle& place) {
  auto image = resolver_ ? resolver_(name, place.actualWidth(), place.actualHeight()) : nullptr;
  auto holder = std::make_shared<DisplayNode>(name);
  // Without an image the holder stays empty, but the region is still registered below.
  if (image) holder->addChild(image);
  if (place.rotated) {
    // A quarter turn clockwise (y grows downward): the image's top edge
    // runs down the place's right edge.
    holder->setTransformationMatrix(Matrix2D{0, 1, -1, 0, 0, 0});
    // The turned image extends to the left of its origin, so the origin goes to the right edge: a
    // 30 × 20 image placed at x 10 is 20 wide there, starts at 30 and reaches back to 10.
    holder->x = static_cast<double>(place.right()) + offsetX_;
  } else {
    holder->x = static_cast<double>(place.x) + offsetX_;
  }
  holder->y = static_cast<double>(place.y) + offsetY_;
  imageLayer_->addChild(holder);
  textureAtlas_->addRegion(name, Bounds{static_cast<double>(place.x), static_cast<double>(place.y),
                                        static_cast<double>(place.width), static_cast<double>(place.height)},
                           std::nullopt, place.rotated);
}

std::any GpuTextureAtlasFactory::createTextureAtlas() {
  // Drawing has to come before the disposal below, which takes the layer's content apart.
  renderTexture_->draw(*imageLayer_);
  // The holders and the resolved images go with the layer.
  // Disposing a node takes it off its parent: walk copies.
  const auto holders = imageLayer_->children();
  for (const auto& holder : holders) {
    const auto images = holder->children();
    for (const auto& image : images) image->dispose();
    holder->dispose();
  }
  imageLayer_->dispose();
  return textureAtlas_;
}

}  // namespace packing::texture::display
