#pragma once
// The party slots (0 leader, 1, 2) that a trigger puller or an effect target
// names: the slots it refers to, whoever sits there, and the slots whose
// members it reaches in a given party. A one-member puller is the owner's own
// occasion, so it refers to the owner's slot; a one-member target names the
// slot itself.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroup.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::description {

class AbilitySummerizeTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.description.AbilitySummerizeTools";
  static constexpr lang::Int kNoTriggerPullerCode = 7100;

  // The members of slots 0 to 2; null for an empty slot.
  using Members = std::array<std::shared_ptr<const BattleCharacterForAbility>, 3>;
  using Slots = std::vector<lang::Int>;

  // Slots 0, 1, 2 in order without the position.
  static Slots getIndexiesExcept(lang::Int position);
  static Slots getRefferedIndexListFromAbilityTriggerPullerKind(lang::Int position,
                                                                const AbilityTriggerPullerKind& puller);
  // A TriggerPuller target without a puller is ClientError 7100.
  static Slots getReferredIndexListFromAbilityTargetKind(lang::Int position, const AbilityTargetKind& target,
                                                         const AbilityTriggerPullerKind* puller);
  static Slots getIndexListFromAbilityTriggerPullerKind(lang::Int position, const Members& members,
                                                        const AbilityTriggerPullerKind& puller);
  // A TriggerPuller target without a puller is ClientError 7100.
  static Slots getIndexListFromAbilityTargetKind(lang::Int position, const Members& members,
                                                 const AbilityTargetKind& target,
                                                 const AbilityTriggerPullerKind* puller);
  // With groups, the filled slots whose members match them; without, every
  // slot (filled or not); the excepted slots left out either way.
  static Slots getIndexListFromOrCharacterGroup(const Members& members, const lang::Option<OrCharacterGroup>& groups,
                                                const Slots& excepted);

  static error::ClientError createNoTriggerPullerError();
};

}  // namespace vavuzav::common::data::ability::description
