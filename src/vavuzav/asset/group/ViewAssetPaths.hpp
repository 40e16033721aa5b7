#pragma once
// What a group's path builder hands to the view: the paths of its images,
// rich-text documents and style sheets, bitmap fonts, sprite sheets and
// animation layouts, its character images by key, its textures drawn at
// run time by path (each with the loader that delivers the texture), and
// the images and sprite sheets to pack. Taken after the group's leading
// after-load handlers have run; nothing is added to the builder after it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.hpp"
#include "vavuzav/asset/group/CharacterImageAsset.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace vavuzav::asset::group {

struct ViewAssetPaths {
  static constexpr std::string_view kTypeName = "vavuzav.asset.group.ViewAssetPaths";
  // Takes a texture id (not used) and the callback that receives the texture.
  using TextureLoader = std::function<void(const std::string& id,
                                           std::function<void(std::shared_ptr<platform::display::Texture>)> callback)>;

  std::vector<std::string> image;
  std::vector<std::string> html;
  std::vector<std::string> css;
  std::vector<std::string> bitmapFont;
  std::vector<std::string> spriteSheet;
  std::vector<std::string> animationLayout;
  common::ds::OrderedMap<std::string, CharacterImageAsset> characters;
  common::ds::OrderedMap<std::string, TextureLoader> dynamicTexture;
  std::vector<std::string> packingImage;
  std::vector<std::string> packingSpriteSheet;
};

}  // namespace vavuzav::asset::group
