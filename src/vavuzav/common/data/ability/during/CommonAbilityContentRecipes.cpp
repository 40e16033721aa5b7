/*
 * Turns master records into CommonAbilityContent values: the target is resolved against the
 * assets, the strength against the power value, and both are wrapped with whatever the caller
 * fixed, such as an element or a condition kind. The recipes for characters all finish in
 * onCharacters, so the Character variant is assembled in one place. Nothing is kept between calls,
 * and errors from the resolvers pass out uncaught. Where a record has both a target and a
 * strength, the target goes into a local first, because C++ leaves the evaluation order of
 * function arguments unspecified.
 */
#include "vavuzav/common/data/ability/during/CommonAbilityContentRecipes.hpp"

#include <utility>

#include "vavuzav/common/data/ability/AbilityTargetKindTools.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"

namespace vavuzav::common::data::ability::during {

using CC = CommonAbilityCharacterContent;

AbilityTargetKind CommonAbilityContentRecipes::target(const AbilityTargetMasterValue& target, const Assets& assets) {
  return AbilityTargetKindTools::resolve(target, assets);
}

// Takes both parts by value and moves them on, so a recipe can hand over its freshly resolved
// target without a copy.
CommonAbilityContent CommonAbilityContentRecipes::onCharacters(AbilityTargetKind target,
                                                               CommonAbilityCharacterContent content) {
  return CommonAbilityContent::Character{std::move(target), std::move(content)};
}

CommonAbilityContent CommonAbilityContentRecipes::resistance(const TargetStrength& r, const AbilityPowerValue& power,
                                                             const Assets& assets, Element element) {
  // This must stay a statement of its own. Written inside the call below, power.resolve could run
  // first, and a record bad in both fields might report the strength instead of the target.
  auto t = target(r.target, assets);
  return onCharacters(std::move(t), CC::ElementResistance{element, power.resolve(r.strength)});
}

CommonAbilityContent CommonAbilityContentRecipes::damageCut(const TargetStrength& r, const AbilityPowerValue& power,
                                                            const Assets& assets, Element element) {
  // Same order as in resistance, but the strength then goes through resolveAsInt, so the two
  // recipes cannot share one resolve call.
  auto t = target(r.target, assets);
  return onCharacters(std::move(t), CC::ElementDamageCut{element, power.resolveAsInt(r.strength)});
}

CommonAbilityContent CommonAbilityContentRecipes::characterSlayer(const CommonContentTargetGroupsStrengthMasterRecord& r,
                                                                  const AbilityPowerValue& power, const Assets& assets) {
  auto t = target(r.target, assets);
  // With a good target but bad groups and a bad strength, the error comes from here, before the
  // power is read.
  auto groups = OrCharacterGroupTools::resolve(r.character_groups, assets);
  return onCharacters(std::move(t), CC::CharacterSlayer{std::move(groups), power.resolve(r.strength)});
}

CommonAbilityContent CommonAbilityContentRecipes::scapegoat(const CommonContentTargetMasterRecord& r,
                                                            const AbilityPowerValue&, const Assets& assets) {
  // Only the target can fail here, so it may be resolved inside the call; the power is never read.
  return onCharacters(target(r.target, assets), CC::Scapegoat{});
}

CommonAbilityContent CommonAbilityContentRecipes::directAttack(const TargetStrength& r, const AbilityPowerValue& power,
                                                               const Assets& assets, lang::Int times) {
  auto t = target(r.target, assets);
  // The number of attacks comes from the caller, not the record, so the power value changes the
  // strength of each attack and never their count.
  return onCharacters(std::move(t), CC::AdditionalDirectAttack{AdditionalDirectAttackContent{times, power.resolve(r.strength)}});
}

CommonAbilityContent CommonAbilityContentRecipes::prevent(const CommonContentTargetMasterRecord& r,
                                                          const AbilityPowerValue&, const Assets& assets, Kind kind) {
  return onCharacters(target(r.target, assets), CC::ConditionPrevent{std::move(kind)});
}

CommonAbilityContent CommonAbilityContentRecipes::partyPrevent(const AbilityPowerValue&, const Assets&, Kind kind) {
  return onCharacters(AbilityTargetKind::Party{lang::None}, CC::ConditionPrevent{std::move(kind)});
}

CommonAbilityContent CommonAbilityContentRecipes::slayer(const TargetStrength& r, const AbilityPowerValue& power,
                                                         const Assets& assets, Kind kind,
                                                         character::condition::ConditionSlayerAttackKind attackKind) {
  auto t = target(r.target, assets);
  return onCharacters(std::move(t), CC::ConditionSlayer{std::move(kind), power.resolve(r.strength), attackKind});
}

CommonAbilityContent CommonAbilityContentRecipes::share(const TargetStrength& r, const AbilityPowerValue& power,
                                                        const Assets& assets,
                                                        character::condition::ConditionShareTargetKind share) {
  auto t = target(r.target, assets);
  return onCharacters(std::move(t), CC::ConditionShare{share, power.resolve(r.strength)});
}

CommonAbilityContent CommonAbilityContentRecipes::resistanceToEnemy(const TargetStrength& r,
                                                                    const AbilityPowerValue& power,
                                                                    const Assets& assets, Kind kind) {
  auto t = target(r.target, assets);
  return onCharacters(std::move(t), CC::ResistanceToConditionEnemy{std::move(kind), power.resolve(r.strength)});
}

}  // namespace vavuzav::common::data::ability::during
