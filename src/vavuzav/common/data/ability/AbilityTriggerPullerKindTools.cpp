/*
 * Turns a master-data trigger puller into its typed kind by the index of the union's alternative.
 * Four of the alternatives carry an optional character group list, which is resolved through the
 * assets on the way.
 */
#include "vavuzav/common/data/ability/AbilityTriggerPullerKindTools.hpp"

#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"

namespace vavuzav::common::data::ability {

AbilityTriggerPullerKind AbilityTriggerPullerKindTools::resolve(const AbilityTriggerPullerMasterValue& value,
                                                                const master::runtime::ILogicAssetContainer& assets) {
  using M = AbilityTriggerPullerMasterValue;
  using K = AbilityTriggerPullerKind;
  // Shared by the four filtered kinds; an absent list stays none instead of raising an error.
  const auto groups = [&](const CharacterGroupsMasterRecord& r) {
    return OrCharacterGroupTools::resolveOptional(r.character_groups, assets);
  };
  switch (value.index()) {
    case 0:
      return K::Myself{};
    case 1:
      return K::OneOfExceptMyself{groups(value.as<M::OneOfExceptMyself>().value)};
    case 2:
      return K::Member{0};
    case 3:
      return K::Member{1};
    case 4:
      return K::Member{2};
    case 5:
      return K::OneOfParty{groups(value.as<M::OneOfParty>().value)};
    case 6:
      return K::TotalOfExceptMyself{groups(value.as<M::TotalOfExceptMyself>().value)};
    // Covers index 7, where as() expects TotalOfParty; a new alternative needs its own case before
    // this one.
    default:
      return K::TotalOfParty{groups(value.as<M::TotalOfParty>().value)};
  }
}

}  // namespace vavuzav::common::data::ability
