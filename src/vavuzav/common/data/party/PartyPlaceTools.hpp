#pragma once
// What the party editor shows at a place, and whether a place is a unison
// slot.
#include <string_view>

#include "vavuzav/common/data/party/CharacterCellPlaceKind.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/party/PartyPlace.hpp"

namespace vavuzav::common::data::party {

class PartyPlaceTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.PartyPlaceTools";

  // A party slot shows its character or None; an inventory cell its
  // character or Remaining.
  static CharacterCellPlaceKind getCharacterCellPlaceKind(const PartyPlace& place, const PartyLogic& party);
  static bool isPartyUnison(const PartyPlace& place) {
    const auto* slot = place.getIf<PartyPlace::Party>();
    return slot && slot->p0.value == PartyLogic::kUnison;
  }
};

}  // namespace vavuzav::common::data::party
