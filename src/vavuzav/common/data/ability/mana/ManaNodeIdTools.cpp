#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::ability::mana {

lang::Int ManaNodeMultipliedIdTools::multiplied(const std::vector<lang::Int>& radices,
                                                const std::vector<lang::Int>& digits) {
  if (digits.size() != radices.size() + 1) throw lang::TextError("multiplied: one digit more than radices expected");
  lang::Int v = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0) v = lang::wrapMul(v, radices[i - 1]);
    v = lang::wrapAdd(v, digits[i]);
  }
  return v;
}

ManaNodeCompositeId ManaNodeMultipliedIdTools::create(lang::Int characterId, lang::Int boardIndex,
                                                      lang::Int nodeNumber) {
  return ManaNodeCompositeId{multiplied({10, 200}, {characterId, boardIndex, nodeNumber})};
}

ManaBoardIndex ManaNodeMultipliedIdTools::boardIndexOf(ManaNodeCompositeId id) {
  return ManaBoardIndex{math::tolerantTrunc(static_cast<double>(id.value) / 200) % 10};
}

lang::Int ManaNodeMultipliedIdTools::nodeNumberOf(ManaNodeCompositeId id) { return id.value % 200; }

ManaBoardIndex ManaBoardIndexTools::previous(ManaBoardIndex index) {
  common::assert::Assert::assert_(true, index.value > 1);
  return ManaBoardIndex{index.value - 1};
}

}  // namespace vavuzav::common::data::ability::mana
