/*
 * Builds the typed activity conditions from master records, with the power value supplying
 * thresholds and the caller supplying what the record does not hold, such as the low flag or the
 * condition kind. Recipes that concern characters go through onPuller, which resolves the puller
 * before it builds the trigger; the others go through onBattle and have no puller. No state is
 * kept, and errors from the resolvers pass through.
 */
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerRecipes.hpp"

#include <utility>

#include "vavuzav/common/data/ability/AbilityTriggerPullerKindTools.hpp"

namespace vavuzav::common::data::ability::during {

using DC = DuringCharacterAbilityTriggerKind;
using DB = DuringBattleAbilityTriggerKind;
using R = DuringAbilityTriggerRecipes;

namespace {

// The trigger comes as a callable, not a value, so that its threshold is resolved only after the
// puller. Passed as a value, it would be evaluated before this function starts, and a bad
// threshold would hide a bad puller. The callable is run exactly once, before the return, so it
// may capture the caller's locals by reference and move out of them.
DuringAbilityTriggerKind onPuller(const AbilityTriggerPullerMasterValue& puller,
                                  const master::runtime::ILogicAssetContainer& assets, auto trigger) {
  auto p = AbilityTriggerPullerKindTools::resolve(puller, assets);
  return DuringAbilityTriggerKind::Character{std::move(p), DuringCharacterAbilityTriggerKind(trigger())};
}
DuringAbilityTriggerKind onBattle(DuringBattleAbilityTriggerKind trigger) {
  return DuringAbilityTriggerKind::Battle{std::move(trigger)};
}

}  // namespace

R::Result R::hp(const DuringPullerThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets& assets,
                bool low) {
  // power.resolve runs inside the lambda, hence after the puller is resolved.
  return onPuller(r.trigger_puller, assets, [&] { return DC::Hp{power.resolve(r.threshold), low}; });
}
R::Result R::combo(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets&, bool low) {
  return onBattle(DB::Combo{power.resolveAsInt(r.threshold), low});
}
R::Result R::enemy(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets&, bool low) {
  return onBattle(DB::Enemy{power.resolveAsInt(r.threshold), low});
}
R::Result R::fever(const AbilityPowerValue&, const Assets&) { return onBattle(DB::Fever{}); }
R::Result R::multiball(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets&) {
  return onBattle(DB::Multiball{power.resolveAsInt(r.threshold)});
}
R::Result R::condition(const DuringPullerMasterRecord& r, const AbilityPowerValue&, const Assets& assets, Kind kind) {
  // Moving kind out is sound because onPuller runs the lambda once; a second run would see a
  // moved-from kind. The count and limit are constants, so the power is not read.
  return onPuller(r.trigger_puller, assets, [&] { return DC::Condition{std::move(kind), 1, lang::Some(1)}; });
}
R::Result R::battleCondition(const AbilityPowerValue&, const Assets&, Kind kind) {
  return onBattle(DB::Condition{std::move(kind), 1, lang::Some(1)});
}
R::Result R::conditionCount(const DuringPullerCountMasterRecord& r, const AbilityPowerValue& power,
                            const Assets& assets, Kind kind) {
  // Only the threshold depends on the power; the limit is copied from the record, so it stays the
  // same at every power value.
  return onPuller(r.trigger_puller, assets,
                  [&] { return DC::Condition{std::move(kind), power.resolveAsInt(r.threshold), r.trigger_limit}; });
}
R::Result R::battleConditionCount(const DuringCountMasterRecord& r, const AbilityPowerValue& power, const Assets&,
                                  Kind kind) {
  // There is no puller to resolve first, so the trigger is built directly, without a lambda.
  return onBattle(DB::Condition{std::move(kind), power.resolveAsInt(r.threshold), r.trigger_limit});
}
R::Result R::barrier(const DuringPullerMasterRecord& r, const AbilityPowerValue&, const Assets& assets) {
  return onPuller(r.trigger_puller, assets, [] { return DC::Barrier{}; });
}
R::Result R::parameterUp(const DuringPullerThresholdMasterRecord& r, const AbilityPowerValue& power,
                         const Assets& assets, CharacterFloatParameterKind parameter) {
  return onPuller(r.trigger_puller, assets,
                  [&] { return DC::ParameterUp{std::move(parameter), power.resolve(r.threshold)}; });
}
R::Result R::battleParameterUp(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets&,
                               BattleFloatParameterKind parameter) {
  // The real threshold is kept, unlike combo, enemy and multiball, which take the integer form.
  return onBattle(DB::ParameterUp{parameter, power.resolve(r.threshold)});
}

}  // namespace vavuzav::common::data::ability::during
