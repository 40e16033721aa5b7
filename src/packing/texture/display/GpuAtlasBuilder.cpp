/*
 * Wires a maximal-rectangles packer and a display factory into the base builder, which does the
 * work, and unwraps its untyped result. The factory applies the offsets; the copies kept here only
 * answer the getters.
 */
#include "packing/texture/display/GpuAtlasBuilder.hpp"

#include <any>
#include <utility>

#include "packing/core/MaxRectsPacker.hpp"

namespace packing::texture::display {

GpuAtlasBuilder::GpuAtlasBuilder(GpuTextureAtlasFactory::ContentResolver resolver, std::int32_t maxWidth,
                                 std::int32_t maxHeight, std::int32_t margin,
                                 std::shared_ptr<platform::display::RenderTexture> renderTexture, std::int32_t offsetX,
                                 std::int32_t offsetY)
    : AtlasBuilder(std::make_unique<core::MaxRectsPacker>(maxWidth, maxHeight, margin),
                   std::make_unique<GpuTextureAtlasFactory>(std::move(resolver), std::move(renderTexture), offsetX,
                                                            offsetY)),
      offsetX_(offsetX),
      offsetY_(offsetY) {}

std::shared_ptr<platform::display::TextureAtlas> GpuAtlasBuilder::build() {
  // The cast must name exactly the type the factory puts into the std::any; any other makes it
  // throw std::bad_any_cast.
  return std::any_cast<std::shared_ptr<platform::display::TextureAtlas>>(buildTextureAtlas());
}

}  // namespace packing::texture::display
