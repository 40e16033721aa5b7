/*
 * Picks the pedestal image path for a character, preferring its own image and otherwise composing
 * the common one from element and rarity.
 */
#include "vavuzav/common/data/character/CharacterPedestalImageResolver.hpp"

#include <array>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"

namespace vavuzav::common::data::character {

namespace {

// Indexed by the element value, so the order must not change.
constexpr std::array<std::string_view, 6> kColours{"red", "blue", "yellow", "green", "white", "black"};

std::string common(const GeneralCharacterLogic& character, std::string_view suffix) {
  const lang::Int element = character.get_element().value;
  const lang::Int rarity = character.get_rarity();
  // Checked before the element is used as an index. Element 2 with rarity 4 and "_half" gives
  // "character_pedestal/common/yellow_4_half".
  if (element < 0 || element >= static_cast<lang::Int>(kColours.size()) || rarity < 1 || rarity > 5) {
    throw lang::TextError("no common pedestal for element " + lang::intToText(element) + " and rarity " +
                          lang::intToText(rarity));
  }
  return "character_pedestal/common/" + std::string(kColours[static_cast<std::size_t>(element)]) + "_" +
         lang::intToText(rarity) + std::string(suffix);
}

}  // namespace

std::string CharacterPedestalImageResolver::resolveFull(const GeneralCharacterLogic& character) {
  const auto& own = character.get_uniquePedestalImage();
  // The common path is built only when there is no own image, so a character that has one never
  // meets the range check.
  return own.isSome() ? own.get() : common(character, "");
}

std::string CharacterPedestalImageResolver::resolveHalf(const GeneralCharacterLogic& character) {
  const auto own = character.get_uniqueHalfPedestalImage();
  return own.isSome() ? own.get() : common(character, "_half");
}

}  // namespace vavuzav::common::data::character
