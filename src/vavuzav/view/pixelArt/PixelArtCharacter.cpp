/*
 * Builds the node with a text made from the id, such as "pixel art 12" for 12, and moves both
 * paths into constant fields.
 */
#include "vavuzav/view/pixelArt/PixelArtCharacter.hpp"

#include <string>
#include <utility>

namespace vavuzav::view::pixelArt {

PixelArtCharacter::PixelArtCharacter(lang::Int id, std::string spriteSheet, std::string animation)
    : DisplayNode("pixel art " + std::to_string(id)),
      characterId(id),
      spriteSheetPath(std::move(spriteSheet)),
      animationPath(std::move(animation)) {}

}  // namespace vavuzav::view::pixelArt
