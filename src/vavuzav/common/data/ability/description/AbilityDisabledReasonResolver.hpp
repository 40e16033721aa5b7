#pragma once
// Why one rule of a party member cannot take effect in a party, as texts
// from UI-string templates: a party make-up trigger the party does not
// satisfy (member and variety shortages, the owner's, its unison partner's or
// a fixed slot's groups, the leader position), or a trigger puller or effect
// target whose members are missing or outside the required groups. Battle
// time triggers are checked only for the members they refer to. The slots
// are read once when the resolver is made; the make-up counts are asked of
// the party at each call. Each text is added to the caller's list once.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroup.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InitialAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantBattleAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::description {

class AbilityDisabledReasonResolver {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.ability.description.AbilityDisabledReasonResolver";
  using Reasons = std::vector<std::string>;
  using ContentTarget = lang::Option<AbilityTargetKind>;

  // Both must outlive the resolver.
  AbilityDisabledReasonResolver(const master::runtime::ILogicAssetContainer& logicAssets,
                                const BattlePartyForAbility& party);

  // Adds the reasons of the rule owned by the member of slot position (0 to
  // 2): its precondition's, its trigger's, then its effect target's.
  void resolve(const AbilityTrigger& trigger, lang::Int position, Reasons& reasons) const;

  void resolvePrecondition(const pre::AbilityPreconditionKind& precondition, lang::Int position, Reasons& reasons,
                           const ContentTarget& contentTarget) const;
  void resolveInstant(const instant::InstantAbilityTriggerKind& trigger, lang::Int position, Reasons& reasons,
                      const ContentTarget& contentTarget) const;
  void resolveInstantBattle(const instant::InstantBattleAbilityTriggerKind& trigger, lang::Int position,
                            Reasons& reasons) const;
  void resolveInitial(lang::Int startKind, const instant::InitialAbilityTriggerKind& trigger, lang::Int position,
                      Reasons& reasons, const ContentTarget& contentTarget) const;
  void resolveDuring(const during::DuringAbilityTriggerKind& trigger, lang::Int position, Reasons& reasons) const;
  void resolveTriggerPuller(const AbilityTriggerPullerKind& puller, lang::Int position, Reasons& reasons,
                            bool continuous) const;
  void resolveTarget(const AbilityTargetKind& target, lang::Int position, Reasons& reasons) const;
  // The slot check: adds nothing when a referred member (or, with unison,
  // its partner) matches; the header when every referred slot is empty;
  // else the members that miss the groups.
  void resolveCharacterGroups(const std::string& header, const std::vector<lang::Int>& slots,
                              const lang::Option<OrCharacterGroup>& groups, bool unison, Reasons& reasons) const;

  std::string stringfyUnmatchedTrigger(const std::string& phrase) const;
  std::string stringfyNoTarget(const std::string& phrase) const;
  std::string stringfyCharacterIndexes(const std::vector<std::string>& labels) const;
  // The text in the open and close quotes, unless it holds the open quote
  // already (so an empty open quote leaves every text as it is).
  std::string quoteIfNeed(const std::string& text) const;
  static void addReason(Reasons& reasons, const std::string& text);

 private:
  std::string slotLabel(lang::Int slot, bool unison) const;

  const BattlePartyForAbility* party_;
  const master::runtime::ILogicAssetContainer* logicAssets_;
  AbilityDescriptionGenerator descriptionGenerater_;
  std::array<std::shared_ptr<const BattleCharacterForAbility>, 3> battleCharacterLogics_;
};

}  // namespace vavuzav::common::data::ability::description
