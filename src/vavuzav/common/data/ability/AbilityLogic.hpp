#pragma once
// A character's support skill of one slot (numbers 1 to 3), or the same
// skill lent by a unison partner (1001 to 1003): its rows of the ability
// table, each rule resolved at the holder's power, and the quests it is
// taken into (given by its builder; the characters give none, every quest).
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/AbilityId.hpp"
#include "vavuzav/common/data/ability/AbilityPeek.hpp"
#include "vavuzav/common/data/ability/ComparableAbility.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/AbilityStatueGroupId.hpp"
#include "vavuzav/common/data/ability/AbilityValuesFwd.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability {

class AbilityLogic final : public ComparableAbility, public BattleAbilityPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.AbilityLogic";

  // ClientError 8601 for an id the table lacks; the rules' errors pass through.
  AbilityLogic(AbilityNumber number, AbilityId id, AbilityPowerValue power,
               lang::Option<quest::id::QuestRangeReferenceIdKind> questKind,
               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  AbilityNumber get_number() const override { return number_; }
  const std::vector<AbilityTrigger>& get_triggers() const override { return triggers_; }
  const std::vector<AbilityValues>& get_values() const { return *values_; }
  const AbilityPowerValue& get_power() const { return power_; }
  const lang::Option<quest::id::QuestRangeReferenceIdKind>& get_questKind() const override { return questKind_; }
  // The first row's flag and statue group (an ability has at least one row).
  bool get_unisonable() const override;
  AbilityStatueGroupId get_statueGroupId() const;
  AbilityOriginKind get_originKind() const override;
  bool get_isUnison() const override;
  // The rules' text, each rule marked by its own row's flag.
  std::string getDescription(bool newline) const override;
  // The same text with the numbers that differ from the other holder's rule
  // at the same position highlighted (ClientError 2327 when the rules'
  // shapes differ or the other has fewer rules).
  std::string getDiffDescription(const ComparableAbility& other, bool newline) const override;

 private:
  AbilityNumber number_;
  AbilityId id_;
  AbilityPowerValue power_;
  lang::Option<quest::id::QuestRangeReferenceIdKind> questKind_;
  std::shared_ptr<const std::vector<AbilityValues>> values_;
  std::vector<AbilityTrigger> triggers_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::ability
