#pragma once
// Which of two additional-direct-attack effects wins: more attack times,
// then (at equal times) the greater or equal damage.
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AdditionalDirectAttackContent.hpp"

namespace vavuzav::common::data::ability {

struct AdditionalDirectAttackContentTools {
  static bool isBetterThan(const AdditionalDirectAttackContent& self, const AdditionalDirectAttackContent& other) {
    if (self.directAttackTimes != other.directAttackTimes) return self.directAttackTimes > other.directAttackTimes;
    return self.directAttackDamage >= other.directAttackDamage;
  }
  // b when it is better than a (on a tie b wins); the present one when the
  // other is absent.
  static lang::Option<AdditionalDirectAttackContent> getBetter(const lang::Option<AdditionalDirectAttackContent>& a,
                                                              const lang::Option<AdditionalDirectAttackContent>& b) {
    if (a.isNone()) return b;
    if (b.isNone()) return a;
    return isBetterThan(b.get(), a.get()) ? b : a;
  }
};

}  // namespace vavuzav::common::data::ability
