#pragma once
// What draws packed images and registers their places, for the atlas
// builder, which knows nothing of the display: the places arrive after
// `initialize` and before `createTextureAtlas`, which answers the finished
// atlas (its type is the factory's own).
#include <any>
#include <cstdint>
#include <string>

#include "packing/core/RotatableRectangle.hpp"

namespace packing::texture {

class TextureAtlasFactory {
 public:
  virtual ~TextureAtlasFactory() = default;
  virtual void setSubTexture(const std::string& name, const core::RotatableRectangle& place) = 0;
  virtual void initialize(std::int32_t width, std::int32_t height) = 0;
  virtual std::any createTextureAtlas() = 0;
};

}  // namespace packing::texture
