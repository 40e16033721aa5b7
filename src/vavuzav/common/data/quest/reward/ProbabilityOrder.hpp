#pragma once
// Probabilities from master rows, highest first, as a comparison giving
// -1, 0 or 1. A NaN cell counts as the lowest value and equals only
// another NaN, so that the order stays a strict weak one for the sort.
#include <cmath>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::reward {

inline lang::Int byProbabilityHighestFirst(double a, double b) {
  const bool aNan = std::isnan(a);
  const bool bNan = std::isnan(b);
  if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? 1 : -1);
  if (a > b) return -1;
  if (a < b) return 1;
  return 0;
}

}  // namespace vavuzav::common::data::quest::reward
