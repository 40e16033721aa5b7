#pragma once
// A set of 32-bit integers, equal by value. Its iteration order is not fixed.
#include <string_view>
#include <unordered_set>

#include "lang/Int.hpp"
#include "vavuzav/common/ds/ISet.hpp"

namespace vavuzav::common::ds {

class IntSet final : public detail::ContainerSet<lang::Int, std::unordered_set<lang::Int>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.IntSet";
};

}  // namespace vavuzav::common::ds
