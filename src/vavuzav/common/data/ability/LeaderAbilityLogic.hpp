#pragma once
// A character's leader ability at its evolution level: the rows of the
// leader ability table at power evolution level + 1 of first max 2, and its
// display name (the master name at level 0, the evolved name's template at
// any other level). Its rules take the origins 21000 + rule index.
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityPeek.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityReference.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::common::data::ability {

class LeaderAbilityLogic final : public LeaderAbilityPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.LeaderAbilityLogic";

  // ClientError 8601 for an id the table lacks, 2402 for an id without rows.
  LeaderAbilityLogic(const LeaderAbilityReference& reference, lang::Int evolutionLevel,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_level() const { return level_; }
  const std::vector<AbilityTrigger>& get_triggers() const { return triggers_; }
  const std::string& get_name() const { return name_; }
  // The rules' text; no leader rule is marked.
  std::string getDescription(bool newline) const override;
  // With the numbers that differ from the other holder's rules highlighted.
  std::string getDiffDescription(const LeaderAbilityLogic& other, bool newline) const;
  // The paths of its rules, in order; the owner and permits handed on.
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder, character::BattleCharacterOwner owner,
                             const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits) const;

 private:
  lang::Int level_;
  std::vector<AbilityTrigger> triggers_;
  std::string name_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::ability
