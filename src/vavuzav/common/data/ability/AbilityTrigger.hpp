#pragma once
// One rule of an ability in typed form: an instant or continuous rule as
// its reader resolved it, or an opening rule. Immutable once built; the
// readers are shared between copies. Compared by the rules' values.
// The two rule classes are named by declaration: they reach the long
// content vocabularies, and most holders of a trigger only pass it on.
#include <array>
#include <memory>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/common/data/ability/OpeningAbilityKind.hpp"

namespace vavuzav::common::data::ability::instant {
class InstantAbilitySource;
}  // namespace vavuzav::common::data::ability::instant
namespace vavuzav::common::data::ability::during {
class DuringAbilitySource;
}  // namespace vavuzav::common::data::ability::during

namespace vavuzav::common::data::ability {

namespace AbilityTrigger_ {
struct Instant {
  std::shared_ptr<const instant::InstantAbilitySource> source;
  auto tie() const { return std::tie(source); }
  bool operator==(const Instant& o) const;
};
struct During {
  std::shared_ptr<const during::DuringAbilitySource> source;
  auto tie() const { return std::tie(source); }
  bool operator==(const During& o) const;
};
struct Opening {
  OpeningAbilityKind kind;
  auto tie() const { return std::tie(kind); }
  bool operator==(const Opening&) const = default;
};
}  // namespace AbilityTrigger_

struct AbilityTrigger : lang::Enum<AbilityTrigger_::Instant, AbilityTrigger_::During, AbilityTrigger_::Opening> {
  using Enum::Enum;
  using Instant = AbilityTrigger_::Instant;
  using During = AbilityTrigger_::During;
  using Opening = AbilityTrigger_::Opening;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.AbilityTrigger";
  static constexpr std::array<std::string_view, 3> kConstructors{"Instant", "During", "Opening"};
};

}  // namespace vavuzav::common::data::ability
