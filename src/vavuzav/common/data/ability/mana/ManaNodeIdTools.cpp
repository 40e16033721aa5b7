/*
 * Packs a character id, board index and node number into one integer and reads the last two back;
 * the radices 10 and 200 in create must stay equal to the divisors in the readers, or ids no
 * longer come apart as they were built.
 */
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"

#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/math/MixedRadix.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::ability::mana {

lang::Int ManaNodeMultipliedIdTools::multiplied(const std::vector<lang::Int>& radices,
                                                const std::vector<lang::Int>& digits) {
  return math::composeMixedRadix(radices, digits, "multiplied: one digit more than radices expected").wrapped;
}

ManaNodeCompositeId ManaNodeMultipliedIdTools::create(lang::Int characterId, lang::Int boardIndex,
                                                      lang::Int nodeNumber) {
  // Character 12, board 1, node 5 gives (12 * 10 + 1) * 200 + 5 = 24205.
  return ManaNodeCompositeId{multiplied({10, 200}, {characterId, boardIndex, nodeNumber})};
}

ManaBoardIndex ManaNodeMultipliedIdTools::boardIndexOf(ManaNodeCompositeId id) {
  // For 24205 the quotient 121.025 is cut to 121, and 121 % 10 is board 1.
  return ManaBoardIndex{math::tolerantTrunc(static_cast<double>(id.value) / 200) % 10};
}

lang::Int ManaNodeMultipliedIdTools::nodeNumberOf(ManaNodeCompositeId id) { return id.value % 200; }

ManaBoardIndex ManaBoardIndexTools::previous(ManaBoardIndex index) {
  common::assert::Assert::assert_(true, index.value > 1);
  return ManaBoardIndex{index.value - 1};
}

}  // namespace vavuzav::common::data::ability::mana
