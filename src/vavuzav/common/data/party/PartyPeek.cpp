/*
 * Builds the combined party lists from the per-slot getters a concrete party supplies, so each
 * implementation gives the same order. Empty slots keep their place: with main slot 2 empty, index
 * 2 is empty and unison slot 1 is still at index 4.
 */
#include "vavuzav/common/data/party/PartyPeek.hpp"

namespace vavuzav::common::data::party {

PartyPeek::AllCharacterIds PartyPeek::get_allCharacterIds() const {
  const auto mains = get_mainCharacterIds();
  const auto unisons = get_unisonCharacterIds();
  return {mains[0], mains[1], mains[2], unisons[0], unisons[1], unisons[2]};
}

PartyPeek::OwnedSlots PartyPeek::getMainCharacters() const {
  return {getMainCharacter(0), getMainCharacter(1), getMainCharacter(2)};
}

PartyPeek::OwnedSlots PartyPeek::getUnisonCharacters() const {
  return {getUnisonCharacter(0), getUnisonCharacter(1), getUnisonCharacter(2)};
}

PartyPeek::AllOwned PartyPeek::getAllCharacters() const {
  const auto mains = getMainCharacters();
  const auto unisons = getUnisonCharacters();
  return {mains[0], mains[1], mains[2], unisons[0], unisons[1], unisons[2]};
}

}  // namespace vavuzav::common::data::party
