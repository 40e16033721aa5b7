#pragma once
// The atlas builder bound to the display framework: a maximal-rectangles
// packer of the bin size and margin, and a factory drawing into the render
// texture handed in (or one of its own) at the offsets.
#include <cstdint>
#include <memory>

#include "packing/texture/AtlasBuilder.hpp"
#include "packing/texture/display/GpuTextureAtlasFactory.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace packing::texture::display {

class GpuAtlasBuilder final : public AtlasBuilder {
 public:
  explicit GpuAtlasBuilder(GpuTextureAtlasFactory::ContentResolver resolver, std::int32_t maxWidth = 0,
                           std::int32_t maxHeight = 0, std::int32_t margin = 1,
                           std::shared_ptr<platform::display::RenderTexture> renderTexture = nullptr,
                           std::int32_t offsetX = 0, std::int32_t offsetY = 0);

  // The build's atlas, typed.
  std::shared_ptr<platform::display::TextureAtlas> build();
  std::int32_t offsetX() const noexcept { return offsetX_; }
  std::int32_t offsetY() const noexcept { return offsetY_; }
  GpuTextureAtlasFactory& gpuFactory() noexcept { return static_cast<GpuTextureAtlasFactory&>(factory()); }

 private:
  std::int32_t offsetX_;
  std::int32_t offsetY_;
};

}  // namespace packing::texture::display
