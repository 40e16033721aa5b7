#pragma once
// The phases of a gear's life, in declared order (the index is the position).
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::kabo::core {

enum class GearPhase {
  Create,       // constructed, not yet in a tree
  Preparation,  // attached; fields injected; preparation handlers running
  Fulfill,      // booked children being added
  Middle,       // initialised: the holder's working life
  Dispose,      // disposal begun or done
  Invalid,      // no transition leads here
};

}  // namespace jp::tenu::kabo::core

template <>
struct lang::EnumInfo<jp::tenu::kabo::core::GearPhase> {
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.GearPhase";
  static constexpr std::array<std::string_view, 6> kConstructors{"Create",  "Preparation", "Fulfill",
                                                                 "Middle",  "Dispose",     "Invalid"};
};
