/*
 * Builds AbilityTrigger values straight from typed parts, so a test can hand a reader a rule
 * without any table row. The instant and during builders move their precondition, trigger and
 * content into a shared immutable source and wrap it in the matching AbilityTrigger case. The
 * duringOnMyself helper goes through duringRule with trigger and target fixed, and takes its
 * precondition from always() unless the caller passes one.
 */
#pragma once
// Typed rules built directly, for the parts that read resolved rules.
#include <memory>
#include <utility>

#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vztest {

namespace ab = vavuzav::common::data::ability;

inline ab::pre::AbilityPreconditionKind always() {
  return ab::pre::AbilityPreconditionKind::Initial{ab::instant::InitialAbilityTriggerKind::Always{}};
}

inline ab::AbilityTrigger instantRule(ab::pre::AbilityPreconditionKind precondition,
                                      ab::instant::InstantAbilityTriggerKind trigger,
                                      ab::instant::InstantAbilityContent content) {
  // The instant source takes its content before its trigger, the reverse of this function's
  // parameters and of the during source below. Its power value is fixed at (1, 1), so a test that
  // needs another power has to build the source itself.
  return ab::AbilityTrigger::Instant{std::make_shared<const ab::instant::InstantAbilitySource>(
      std::move(precondition), std::move(content), std::move(trigger), ab::AbilityPowerValue(1, 1))};
}

inline ab::AbilityTrigger duringRule(ab::pre::AbilityPreconditionKind precondition,
                                     ab::during::DuringAbilityTriggerKind trigger,
                                     ab::during::CommonAbilityContent content) {
  return ab::AbilityTrigger::During{std::make_shared<const ab::during::DuringAbilitySource>(
      std::move(precondition), std::move(trigger), std::move(content))};
}

inline ab::AbilityTrigger openingRule(ab::OpeningAbilityKind kind) { return ab::AbilityTrigger::Opening{std::move(kind)}; }

// A lasting effect on the owner, active during fever.
inline ab::AbilityTrigger duringOnMyself(ab::during::CommonAbilityCharacterContent content,
                                         ab::pre::AbilityPreconditionKind precondition = always()) {
  using namespace ab::during;
  return duringRule(std::move(precondition), DuringAbilityTriggerKind::Battle{DuringBattleAbilityTriggerKind::Fever{}},
                    CommonAbilityContent::Character{ab::AbilityTargetKind::Myself{}, std::move(content)});
}

}  // namespace vztest
