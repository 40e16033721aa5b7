#pragma once
// The cap a counting rule's trigger limit puts on a count.
#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::ability {

struct TriggerLimitTools {
  // L when the limit is Some(L) and the count is above it; else the count.
  static lang::Int limit(const lang::Option<lang::Int>& limit, lang::Int count) {
    return limit.isSome() && count > limit.get() ? limit.get() : count;
  }
};

}  // namespace vavuzav::common::data::ability
