#pragma once
// Draws packed images into a render texture and makes an atlas of the
// display framework over it. Each image comes from the content resolver
// (name, own width, own height), which answers a display object showing it
// from its own origin at that size; a turned place gets its image turned a
// quarter turn clockwise into it. The offsets move the drawings, never the
// regions.
//
// The render texture is the one handed in (whatever its size) or the one
// the first `initialize` makes at the packed size, persistent, and kept
// for later builds. A build without images (bounds 0 × 0) draws into a
// texture of 1 × 1, since a texture has at least one pixel, and makes an
// atlas without regions.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "packing/core/RotatableRectangle.hpp"
#include "packing/texture/TextureAtlasFactory.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace packing::texture::display {

class GpuTextureAtlasFactory final : public TextureAtlasFactory {
 public:
  using ContentResolver = std::function<std::shared_ptr<platform::display::DisplayNode>(
      const std::string& name, std::int32_t width, std::int32_t height)>;

  GpuTextureAtlasFactory(ContentResolver resolver, std::shared_ptr<platform::display::RenderTexture> renderTexture,
                         std::int32_t offsetX, std::int32_t offsetY);

  void setSubTexture(const std::string& name, const core::RotatableRectangle& place) override;
  void initialize(std::int32_t width, std::int32_t height) override;
  // A std::shared_ptr<platform::display::TextureAtlas>.
  std::any createTextureAtlas() override;

  const std::shared_ptr<platform::display::RenderTexture>& renderTexture() const noexcept { return renderTexture_; }
  const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const noexcept { return textureAtlas_; }
  // The holders waiting to be drawn (none before `initialize`).
  const std::shared_ptr<platform::display::DisplayNode>& imageLayer() const noexcept { return imageLayer_; }

 private:
  ContentResolver resolver_;
  std::shared_ptr<platform::display::RenderTexture> renderTexture_;
  std::int32_t offsetX_;
  std::int32_t offsetY_;
  std::shared_ptr<platform::display::TextureAtlas> textureAtlas_;
  std::shared_ptr<platform::display::DisplayNode> imageLayer_;
};

}  // namespace packing::texture::display
