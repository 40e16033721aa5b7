/*
 * Compares capsules by a rank of 0 to 2, small enough that the difference of two ranks cannot
 * overflow.
 */
#include "vavuzav/common/data/boxGacha/BoxCapsuleDataListTools.hpp"

#include "vavuzav/common/data/boxGacha/BoxCapsuleData.hpp"

namespace vavuzav::common::data::boxGacha {

namespace {

lang::Int panelRank(const BoxCapsuleData& c) {
  const lang::Int kind = c.featureKind.value;
  // A kind of 7 ranks 0, so against kind 2 the comparison gives 0 - 2 = -2 and it comes first.
  return kind == 1 || kind == 2 ? kind : 0;
}

}  // namespace

lang::Int BoxCapsuleDataListTools::sortForResultPanel(const BoxCapsuleData& a, const BoxCapsuleData& b) {
  return panelRank(a) - panelRank(b);
}

}  // namespace vavuzav::common::data::boxGacha
