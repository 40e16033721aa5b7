#pragma once
// What the boss health gauge asks of the loaded view assets: images of
// textures and animations of layouts, pooled or new. The view asset
// container answers it.
#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "velmiro/animation/Animation.hpp"

namespace vavuzav::asset::view {

class ViewAssetContainerForHealthPointGauge {
 public:
  virtual ~ViewAssetContainerForHealthPointGauge() = default;
  // ClientError 8004 "<path>的纹理尚未加载" when no loaded group holds the texture.
  virtual std::shared_ptr<platform::display::Image> getImage(const std::string& path) = 0;
  // ClientError 8008 "<path>的动画JSON尚未加载" when no loaded group holds the layout.
  virtual std::shared_ptr<velmiro::animation::Animation> getAnimation(const std::string& path) = 0;
};

}  // namespace vavuzav::asset::view
