#pragma once
// The elements an ability's rules refer to: each element a character group
// names, and for each resistance, damage cut, share or condition aimed at an
// element the element recommended against it. Distinct, present elements
// from Red to Black, then None for the rules that name none (an opening rule
// always counts as naming none); an empty rule list gives an empty list.
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupFwd.hpp"
#include "vavuzav/common/data/ability/during/CharacterFloatParameterKindFwd.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityCharacterContentFwd.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentFwd.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKindFwd.hpp"
#include "vavuzav/common/data/ability/during/DuringBattleAbilityTriggerKindFwd.hpp"
#include "vavuzav/common/data/ability/during/DuringCharacterAbilityTriggerKindFwd.hpp"
#include "vavuzav/common/data/ability/instant/InitialAbilityTriggerKindFwd.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContentFwd.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityDurationTimeCharacterContentFwd.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityInstantCharacterContentFwd.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKindFwd.hpp"
#include "vavuzav/common/data/ability/instant/InstantBattleAbilityTriggerKindFwd.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKindFwd.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContentFwd.hpp"
#include "vavuzav/common/data/character/condition/ConditionShareTargetKindFwd.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKindFwd.hpp"
#include "vavuzav/common/data/character/condition/ElementTargetKindFwd.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::common::data::ability::element {

class AbilityElementExtractor {
 public:
  std::vector<lang::Option<general::ElementKind>> getElements(const std::vector<AbilityTrigger>& rules);

  void extractAbilityPreconditionKind(const pre::AbilityPreconditionKind& v);
  void extractInstantAbilityTriggerKind(const instant::InstantAbilityTriggerKind& v);
  void extractInitialAbilityTriggerKind(const instant::InitialAbilityTriggerKind& v);
  void extractInstantBattleAbilityTriggerKind(const instant::InstantBattleAbilityTriggerKind& v);
  void extractDuringAbilityTriggerKind(const during::DuringAbilityTriggerKind& v);
  void extractDuringCharacterAbilityTriggerKind(const during::DuringCharacterAbilityTriggerKind& v);
  void extractDuringBattleAbilityTriggerKind(const during::DuringBattleAbilityTriggerKind& v);
  void extractInstantAbilityContent(const instant::InstantAbilityContent& v);
  void extractInstantAbilityInstantCharacterContent(const instant::InstantAbilityInstantCharacterContent& v);
  void extractInstantAbilityDurationTimeCharacterContent(const instant::InstantAbilityDurationTimeCharacterContent& v);
  void extractCommonAbilityContent(const during::CommonAbilityContent& v);
  void extractCommonAbilityCharacterContent(const during::CommonAbilityCharacterContent& v);
  void extractConditionChangeContent(const character::condition::ConditionChangeContent& v);
  void extractConditionTargetKind(const character::condition::ConditionTargetKind& v);
  void extractConditionShareTargetKind(const character::condition::ConditionShareTargetKind& v);
  void extractCharacterFloatParameterKind(const during::CharacterFloatParameterKind& v);
  void extractAbilityTriggerPullerKind(const AbilityTriggerPullerKind& v);
  void extractAbilityTargetKind(const AbilityTargetKind& v);
  void extractCharacterGroup(const OrCharacterGroup& v);
  void extractElementTargetKind(const character::condition::ElementTargetKind& v);
  // An aimed element records the element recommended against it.
  void addElementKind(general::ElementKind element, bool aimed);

  // The elements found so far in the rule being walked.
  std::vector<general::ElementKind> extractedElements;
};

}  // namespace vavuzav::common::data::ability::element
