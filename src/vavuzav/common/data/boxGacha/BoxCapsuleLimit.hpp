#pragma once
// The most capsules one box holds, by the client and the fake server alike:
// a drawn list is expanded to one element per capsule, so a reply past the
// bound is refused before it sizes anything (4 MB of ids at the bound).
#include "lang/Int.hpp"

namespace vavuzav::common::data::boxGacha {

inline constexpr lang::Int kMaxBoxCapsules = 1 << 20;

}  // namespace vavuzav::common::data::boxGacha
