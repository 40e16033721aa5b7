#pragma once
// A condition selector fixed by a master name, as a constant of a recipe
// table: the selector's constructor, with the sign and the element target
// that constructor takes (ignored by the constructors without them).
#include <cstddef>

#include "lang/EnumByIndex.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/character/condition/ConditionSign.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"

namespace vavuzav::common::data::ability::instant {

struct ConditionSelector {
  std::size_t kind = 0;
  character::condition::ConditionSign sign = character::condition::ConditionSign::Both;
  lang::Int element = 0;

  character::condition::ConditionTargetKind make() const;
};

// The selector of constructor C of ConditionTargetKind.
template <class C>
constexpr ConditionSelector sel(character::condition::ConditionSign sign = character::condition::ConditionSign::Both,
                                lang::Int element = 0) {
  return {lang::indexOfConstructor<character::condition::ConditionTargetKind, C>(), sign, element};
}

}  // namespace vavuzav::common::data::ability::instant
