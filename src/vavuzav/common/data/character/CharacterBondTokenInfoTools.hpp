#pragma once
// Bond-token status lists: one entry per mana board that carries a token
// (only board 1 does). Status 0 not gettable, 1 gettable now, 2 gotten. A
// list may name a board twice: getStatus reads the first entry, convertToMap
// keeps the last.
#include <map>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/CrownBadgeKind.hpp"
#include "vavuzav/remote/common/character/CharacterBondTokenInfo.hpp"

namespace vavuzav::common::data::character {

using BondTokenList = std::vector<remote::common::character::CharacterBondTokenInfo>;

struct CharacterBondTokenInfoTools {
  // Board 1 at 2 below the given board, the given status at it, 0 above.
  static BondTokenList create(lang::Int boardIndex, lang::Int status);
  // What a newly added character receives: board 1 not gettable.
  static BondTokenList createAllUngettable() { return create(1, 0); }
  // One entry per key, keys ascending.
  static BondTokenList createFromMap(const std::map<lang::Int, lang::Int>& statusByBoard);
  static std::map<lang::Int, lang::Int> convertToMap(const BondTokenList& list);
  static bool isGettable(const BondTokenList& list);
  // 0 when the list has no entry for the board.
  static lang::Int getStatus(const BondTokenList& list, lang::Int boardIndex);
  // Board 1's token gotten shows the second crown; nothing shows the first.
  static CrownBadgeKind getCrownBadgeKind(const BondTokenList& list);
};

}  // namespace vavuzav::common::data::character
