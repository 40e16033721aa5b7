#pragma once
// How a mana node's effect is phrased: acquired (with or without the
// highlight), one more power, or the character's ability at its present
// power. Compared by constructor and, for Current, by the character's
// identity.
#include <array>
#include <memory>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"

namespace vavuzav::common::data::ability::mana {

namespace AbilityDescriptionMode_ {
struct FirstAquire {
  auto tie() const { return std::tie(); }
  bool operator==(const FirstAquire&) const = default;
};
struct FirstAquireNoHighlight {
  auto tie() const { return std::tie(); }
  bool operator==(const FirstAquireNoHighlight&) const = default;
};
struct Add {
  auto tie() const { return std::tie(); }
  bool operator==(const Add&) const = default;
};
struct Current {
  std::shared_ptr<const BattleCharacterForManaNode> character;
  auto tie() const { return std::tie(); }
  bool operator==(const Current&) const = default;
};
}  // namespace AbilityDescriptionMode_

struct AbilityDescriptionMode
    : lang::Enum<AbilityDescriptionMode_::FirstAquire, AbilityDescriptionMode_::FirstAquireNoHighlight,
                 AbilityDescriptionMode_::Add, AbilityDescriptionMode_::Current> {
  using Enum::Enum;
  using FirstAquire = AbilityDescriptionMode_::FirstAquire;
  using FirstAquireNoHighlight = AbilityDescriptionMode_::FirstAquireNoHighlight;
  using Add = AbilityDescriptionMode_::Add;
  using Current = AbilityDescriptionMode_::Current;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.mana.AbilityDescriptionMode";
  static constexpr std::array<std::string_view, 4> kConstructors{"FirstAquire", "FirstAquireNoHighlight", "Add",
                                                                 "Current"};
};

}  // namespace vavuzav::common::data::ability::mana
