#pragma once
// A one-shot rule's trigger turned back into the vocabulary of master values,
// as its grouping key compares it: the master value's constructor and the
// fields of its record that the conversion fills (every number fixed at its
// runtime value, the only-real flag of counted events, the character groups
// of party make-up triggers as their ids). The master records of one-shot
// triggers carry no only-real flag (master rows never write it; the resolved
// flag comes from the rule's content), so the key keeps the constructor and
// those fields here instead of the master value itself. Only ever compared,
// by DeepEquality; nothing reads its fields.
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::ability::description {

struct TriggerMasterKey {
  // The constructor index in the master value's enumeration, and its name.
  std::size_t constructor = 0;
  std::string_view name;
  lang::Option<double> threshold;
  lang::Option<lang::Option<lang::Int>> triggerLimit;
  lang::Option<bool> onlyReal;
  lang::Option<std::vector<std::string>> groups;

  auto tie() const { return std::tie(constructor, threshold, triggerLimit, onlyReal, groups); }

  // The key of the constructor of that name in the master enumeration E;
  // a name E lacks is a fault of the conversion tables (lang::TextError).
  template <class E>
  static TriggerMasterKey of(std::string_view name) {
    for (std::size_t i = 0; i < E::kConstructors.size(); ++i)
      if (E::kConstructors[i] == name) return TriggerMasterKey{i, E::kConstructors[i], {}, {}, {}, {}};
    throw lang::TextError("no master value " + std::string(name) + " in " + std::string(E::kTypeName));
  }
};

}  // namespace vavuzav::common::data::ability::description
