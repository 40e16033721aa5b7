#pragma once
// A mana node's identity, (character id x 10 + board index) x 200 + node
// number, packed and taken apart; board predecessors; pedestal sizes.
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardIndex.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCompositeId.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodePedestalKind.hpp"

namespace vavuzav::common::data::ability::mana {

struct ManaNodeMultipliedIdTools {
  // Mixed-radix packing: for each digit, multiply the running value by the
  // radix before it, then add the digit. digits has one element more than
  // radices (lang::TextError otherwise); 32-bit wrapping arithmetic.
  static lang::Int multiplied(const std::vector<lang::Int>& radices, const std::vector<lang::Int>& digits);
  // No range check: a node number of 200 or more carries into the board.
  static ManaNodeCompositeId create(lang::Int characterId, lang::Int boardIndex, lang::Int nodeNumber);
  // floor(id / 200) mod 10 (the quotient cut toward zero after a 1e-10
  // bias), and id mod 200.
  static ManaBoardIndex boardIndexOf(ManaNodeCompositeId id);
  static lang::Int nodeNumberOf(ManaNodeCompositeId id);
};

struct ManaBoardIndexTools {
  // The board before; asked of board 1 it is the assertion error (10000).
  static ManaBoardIndex previous(ManaBoardIndex index);
};

struct ManaNodePedestalKindTools {
  // Large and LargeWithoutPedestal; any other value is not large.
  static bool isLarge(ManaNodePedestalKind kind) {
    return kind == ManaNodePedestalKind::Large || kind == ManaNodePedestalKind::LargeWithoutPedestal;
  }
};

}  // namespace vavuzav::common::data::ability::mana
