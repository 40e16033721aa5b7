#pragma once
// The pedestal a character stands on: its own (the master row's
// pedestal_image, "_half" appended for the half size) or the common one of
// its element and rarity, "character_pedestal/common/" + colour + "_" +
// rarity (+ "_half"), the colours of elements 0 to 5 being red, blue,
// yellow, green, white and black. No common pedestal exists for an element
// outside 0..5 or a rarity outside 1..5: asking for one is a TextError.
#include <string>
#include <string_view>

namespace vavuzav::common::data::character {

class GeneralCharacterLogic;

struct CharacterPedestalImageResolver {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.CharacterPedestalImageResolver";
  // The plain character pedestal image and its half-size form.
  static constexpr std::string_view PLAIN = "character_pedestal/common/plain";
  static constexpr std::string_view PLAIN_HALF = "character_pedestal/common/plain_half";

  static std::string resolveFull(const GeneralCharacterLogic& character);
  static std::string resolveHalf(const GeneralCharacterLogic& character);
};

}  // namespace vavuzav::common::data::character
