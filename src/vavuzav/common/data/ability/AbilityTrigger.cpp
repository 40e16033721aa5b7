// The rules' equality, out of line so that the trigger's header names the
// rule classes by declaration only.
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"

#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vavuzav::common::data::ability::AbilityTrigger_ {

bool Instant::operator==(const Instant& o) const { return *source == *o.source; }

bool During::operator==(const During& o) const { return *source == *o.source; }

}  // namespace vavuzav::common::data::ability::AbilityTrigger_
