#pragma once
// An ability soul (number 31) or an equipment's ability (number 41): the
// soul's rows of the ability soul table at the holder's power. A soul in a
// character's slot or shown as an item is at power 1 of first max 2; an
// equipment at its level of its maximum level.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityPeek.hpp"
#include "vavuzav/common/data/ability/ComparableAbility.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/AbilitySoulId.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability {

class AbilitySoulAbilityLogic final : public ComparableAbility, public BattleAbilityPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.AbilitySoulAbilityLogic";

  AbilitySoulAbilityLogic(AbilityNumber number, AbilitySoulId id, lang::Int power, lang::Int firstMaxPower,
                          bool isEquipment, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  static std::shared_ptr<AbilitySoulAbilityLogic> createForAbilitySoul(
      AbilitySoulId id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  static std::shared_ptr<AbilitySoulAbilityLogic> createForEquipment(
      AbilitySoulId id, lang::Int level, lang::Int maxLevel,
      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  AbilityNumber get_number() const override { return number_; }
  const std::vector<AbilityTrigger>& get_triggers() const override { return triggers_; }
  AbilitySoulId get_id() const { return id_; }
  bool get_isEquipment() const { return isEquipment_; }
  // Always none: a soul and an equipment are taken into every quest.
  const lang::Option<quest::id::QuestRangeReferenceIdKind>& get_questKind() const override;
  // An equipment's ability is lent to a unison partner, a soul's is not.
  bool get_unisonable() const override { return isEquipment_; }
  AbilityOriginKind get_originKind() const override;
  bool get_isUnison() const override { return false; }
  // The rules' text; a soul's rules are marked as not lent.
  std::string getDescription(bool newline) const override;
  // With the numbers that differ from the other holder's rules highlighted.
  std::string getDiffDescription(const ComparableAbility& other, bool newline) const override;
  // The elements the rules name, worked out on the first request and kept.
  const std::vector<lang::Option<general::ElementKind>>& get_elements() const;

 private:
  AbilityNumber number_;
  AbilitySoulId id_;
  AbilityPowerValue power_;
  bool isEquipment_;
  std::vector<AbilityTrigger> triggers_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  mutable std::optional<std::vector<lang::Option<general::ElementKind>>> elements_;
};

}  // namespace vavuzav::common::data::ability
