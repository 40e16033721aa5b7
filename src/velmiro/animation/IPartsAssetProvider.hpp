#pragma once
// Where an animation gets its pictures while it makes its display objects:
// a display object of its own for one layout image (asked once for every
// copy), the texture ids of a frame animation, and a movie clip of those
// textures. The view asset container answers it; every answer is a new
// object, not in use elsewhere. Its errors pass to the animation's maker.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayNode.hpp"
#include "platform/display/MovieClip.hpp"

namespace velmiro::animation {

class IPartsAssetProvider {
 public:
  virtual ~IPartsAssetProvider() = default;
  virtual std::shared_ptr<platform::display::DisplayNode> getImage(const std::string& path) = 0;
  // Sorted alphabetically.
  virtual std::vector<std::string> getTextureIds(const std::string& name) = 0;
  virtual std::shared_ptr<platform::display::MovieClip> getMovieClip(const std::string& name) = 0;
};

}  // namespace velmiro::animation
