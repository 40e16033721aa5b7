#pragma once
// Packs named images and has a factory draw them into one atlas. A builder
// may build again: the packer keeps its records, so every image packed so
// far is drawn again together with those added since, which go into the
// space left. A packer failure leaves the factory untouched.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "packing/core/RectanglePacker.hpp"
#include "packing/texture/TextureAtlasFactory.hpp"

namespace packing::texture {

class AtlasBuilder {
 public:
  AtlasBuilder(std::unique_ptr<core::RectanglePacker> packer, std::unique_ptr<TextureAtlasFactory> factory);
  virtual ~AtlasBuilder() = default;
  AtlasBuilder(const AtlasBuilder&) = delete;
  AtlasBuilder& operator=(const AtlasBuilder&) = delete;

  // The image's own, upright size.
  void addSubTexture(std::string name, std::int32_t width, std::int32_t height);
  std::any buildTextureAtlas();

  // The packed bounds of the last build; 0 before one.
  std::int32_t width() const noexcept { return width_; }
  std::int32_t height() const noexcept { return height_; }
  core::RectanglePacker& packer() noexcept { return *packer_; }
  TextureAtlasFactory& factory() noexcept { return *factory_; }

 private:
  std::unique_ptr<core::RectanglePacker> packer_;
  std::unique_ptr<TextureAtlasFactory> factory_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

}  // namespace packing::texture
