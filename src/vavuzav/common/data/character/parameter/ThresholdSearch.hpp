#pragma once
// The search for the row that governs a value among rows whose keys rise
// in table order: the last row whose key is not above the value, found by
// halving with the upper middle (mid = hi - (hi - lo) / 2, the half cut by
// the tolerant truncation), so every pass narrows the range. None when
// there are no rows or the value is below the first key.
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::character::parameter {

template <class KeyAt>
lang::Option<lang::Int> findLastRowNotAbove(lang::Int count, lang::Int value, KeyAt keyAt) {
  if (count <= 0 || value < keyAt(0)) return lang::None;
  lang::Int lo = 0;
  lang::Int hi = count - 1;
  while (lo < hi) {
    const lang::Int mid = hi - math::tolerantTrunc(static_cast<double>(hi - lo) / 2);
    if (keyAt(mid) <= value) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lang::Some(lo);
}

}  // namespace vavuzav::common::data::character::parameter
