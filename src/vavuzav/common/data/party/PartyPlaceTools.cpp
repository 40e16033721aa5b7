/*
 * Turns a place in the party editor into what its cell shows: a party slot is looked up in the
 * party, an inventory place is answered from the place alone.
 */
#include "vavuzav/common/data/party/PartyPlaceTools.hpp"

namespace vavuzav::common::data::party {

CharacterCellPlaceKind PartyPlaceTools::getCharacterCellPlaceKind(const PartyPlace& place, const PartyLogic& party) {
  if (const auto* slot = place.getIf<PartyPlace::Party>()) {
    const auto held = party.getCharacterId(slot->p0, slot->p1);
    if (held.isSome()) return CharacterCellPlaceKind::Character{held.get()};
    return CharacterCellPlaceKind::None{};
  }
  // Whatever is not a party slot is read as an inventory place, so a new kind of place needs its
  // own branch above.
  const auto& inventory = place.as<PartyPlace::Inventory>().value;
  if (const auto* cell = inventory.getIf<InventoryPlaceKind::Character>()) {
    return CharacterCellPlaceKind::Character{cell->value};
  }
  return CharacterCellPlaceKind::Remaining{};
}

}  // namespace vavuzav::common::data::party
