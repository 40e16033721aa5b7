#pragma once
// A frame animation's resource with its frame table: for each frame (from
// 0) the index of the texture it shows. The textures are named by the
// resource's `name` followed by a decimal frame number N, in alphabetical
// order; each shows on the frames after the previous texture's number up to
// and including its own. A texture whose number is not above the frames
// covered so far, or whose remainder is no number, shows on no frame.
//
// The resource's members: `name` (text, required), `scale` (number, 1 when
// absent), `x` and `y` (numbers, 0 when absent), `smoothing` (false turns
// smoothing off). A malformed one fails with a plain-text error naming the
// member. The table ends at GraphicsSource::kMostFrames frames: a texture
// numbered beyond covers frames up to there only.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace velmiro::animation::frame {

class FrameAnimationSource {
 public:
  using ValueTree = vavuzav::registry::ValueTree;

  FrameAnimationSource(const std::vector<std::string>& textureIds, std::shared_ptr<const ValueTree> resource);

  // The texture index of a frame counted from 1; a frame outside the table
  // gives 0, the first texture.
  lang::Int getImageFrame(lang::Int frame) const noexcept {
    if (frame < 1 || static_cast<std::size_t>(frame) > imageFrames.size()) return 0;
    return imageFrames[static_cast<std::size_t>(frame) - 1];
  }

  std::shared_ptr<const ValueTree> resource;
  std::vector<lang::Int> imageFrames;
  std::string name;
  double scale = 1;
  double x = 0;
  double y = 0;
  bool smoothing = true;
};

}  // namespace velmiro::animation::frame
