#pragma once
// The read view of an ability node's effect: whether it is lent to a unison
// partner, and its name in a description mode.
#include <string>

#include "vavuzav/common/data/ability/mana/AbilityDescriptionMode.hpp"

namespace vavuzav::common::data::ability::mana {

class ManaNodeContentPeek {
 public:
  virtual ~ManaNodeContentPeek() = default;
  virtual bool get_unisonable() const = 0;
  virtual std::string getName(const AbilityDescriptionMode& mode) const = 0;
};

}  // namespace vavuzav::common::data::ability::mana
