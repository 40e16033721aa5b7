/*
 * Turns a master-data target into its typed kind, and reduces a typed target to the key its
 * effects are grouped under. Both steps are stateless: the first reads the assets only to resolve
 * character groups, and the second works on the typed result alone.
 */
#include "vavuzav/common/data/ability/AbilityTargetKindTools.hpp"

#include <string>

#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability {

AbilityTargetKind AbilityTargetKindTools::resolve(const AbilityTargetMasterValue& value,
                                                  const master::runtime::ILogicAssetContainer& assets) {
  using M = AbilityTargetMasterValue;
  using K = AbilityTargetKind;
  // The cases follow the order of the union's alternatives, so a reordered or inserted alternative
  // needs its case moved too. The default takes every index above 11.
  switch (value.index()) {
    case 0:
      return K::Myself{};
    case 1:
      return K::ExceptMyself{OrCharacterGroupTools::resolveOptional(value.as<M::ExceptMyself>().value.character_groups, assets)};
    case 2:
      return K::Member{0};
    case 3:
      return K::Member{1};
    case 4:
      return K::Member{2};
    case 5:
      return K::Party{OrCharacterGroupTools::resolveOptional(value.as<M::Party>().value.character_groups, assets)};
    case 6: {
      const auto& groups = value.as<M::UnisonParty>().value.character_groups;
      // Party and ExceptMyself pass an absent group list on as none; here the list is required, so
      // the check must come before groups.get().
      if (groups.isNone()) throw error::ClientError(2039, std::string("未指定关于队伍合击对角色的筛选内容"));
      return K::UnisonParty{OrCharacterGroupTools::resolve(groups.get(), assets)};
    }
    case 7:
      return K::TriggerPuller{};
    case 8:
      return K::Multiball{};
    case 9:
      return K::MinHpAbsolute{};
    case 10:
      return K::MinHpRelative{};
    case 11:
      return K::MinHpAbsoluteExceptMyself{};
    default:
      return K::MinHpRelativeExceptMyself{};
  }
}

lang::Option<AbilityTargetKind> AbilityTargetKindTools::simplifyForGrouping(
    const lang::Option<AbilityTargetKind>& target) {
  using K = AbilityTargetKind;
  if (target.isNone()) return lang::None;
  const K& t = target.get();
  // A Party with groups keeps its own key, as does Member 1 or 2; only the unfiltered Party and
  // slot 0 collapse to none.
  if (const auto* p = t.getIf<K::Party>(); p != nullptr && p->groups.isNone()) return lang::None;
  if (const auto* m = t.getIf<K::Member>(); m != nullptr && m->slot == 0) return lang::None;
  if (t.is<K::Multiball>() || t.is<K::MinHpAbsolute>() || t.is<K::MinHpRelative>() ||
      t.is<K::MinHpAbsoluteExceptMyself>() || t.is<K::MinHpRelativeExceptMyself>()) {
    return lang::None;
  }
  return target;
}

}  // namespace vavuzav::common::data::ability
