#pragma once
// An ability that can be set beside another of its kind: its resolved rules
// and its text with the numbers that differ from the other's marked.
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/AbilityPeek.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"

namespace vavuzav::common::data::ability {

class ComparableAbility : public AbilityPeek {
 public:
  virtual const std::vector<AbilityTrigger>& get_triggers() const = 0;
  // ClientError 2327 when the other has fewer rules or a rule of another
  // shape at the same position.
  virtual std::string getDiffDescription(const ComparableAbility& other, bool newline) const = 0;
};

}  // namespace vavuzav::common::data::ability
