#pragma once
// What holds an ability at any level and hands it out for comparison (an
// equipment at each of its levels).
#include <memory>

#include "lang/Int.hpp"

namespace vavuzav::common::data::ability {

class ComparableAbility;

class ComparableAbilityHolder {
 public:
  virtual ~ComparableAbilityHolder() = default;
  virtual std::shared_ptr<const ComparableAbility> getComparableAbility(lang::Int level) const = 0;
};

}  // namespace vavuzav::common::data::ability
