#pragma once
// What the stamina cost's icon asks of the loaded view assets: an image of
// a texture, pooled or new. The view asset container answers it.
#include <memory>
#include <string>

#include "platform/display/Image.hpp"

namespace vavuzav::asset::view {

class ViewAssetContainerForStaminaCost {
 public:
  virtual ~ViewAssetContainerForStaminaCost() = default;
  // ClientError 8004 "<path>的纹理尚未加载" when no loaded group holds the texture.
  virtual std::shared_ptr<platform::display::Image> getImage(const std::string& path) = 0;
};

}  // namespace vavuzav::asset::view
