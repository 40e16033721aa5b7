#pragma once
// The view's display objects of loaded assets: images of textures and
// animations of layouts, pooled or new (the concrete container is the view
// asset caches' own).
#include <memory>
#include <string>

#include "platform/display/DisplayNode.hpp"
#include "velmiro/animation/Animation.hpp"

namespace vavuzav::asset::view {

class ViewAssetContainer {
 public:
  virtual ~ViewAssetContainer() = default;
  // ClientError 8004 "<path>的纹理尚未加载" when no loaded group holds the texture.
  virtual std::shared_ptr<platform::display::DisplayNode> getImage(const std::string& path) = 0;
  virtual std::shared_ptr<velmiro::animation::Animation> getAnimation(const std::string& path) = 0;
};

}  // namespace vavuzav::asset::view
