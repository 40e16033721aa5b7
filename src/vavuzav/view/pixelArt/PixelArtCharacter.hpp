#pragma once
// One character's pixel-art picture: a display node over the character's
// sprite sheet and the animation layout that cuts its frames from it, both
// asset paths of the character's master row. A view that shows the picture
// builds the animation from the paths; the headless client draws nothing,
// and the node carries the character and its paths.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"

namespace vavuzav::view::pixelArt {

class PixelArtCharacter final : public platform::display::DisplayNode {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.pixelArt.PixelArtCharacter";

  PixelArtCharacter(lang::Int characterId, std::string spriteSheetPath, std::string animationPath);

  const lang::Int characterId;
  const std::string spriteSheetPath;
  const std::string animationPath;
};

}  // namespace vavuzav::view::pixelArt
