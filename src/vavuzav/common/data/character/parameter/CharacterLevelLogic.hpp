#pragma once
// Levels of one rarity: the level cap of each over-limit step (base + step
// x uncap, for steps 0 to max_over_limit_count, else 2275), the experience
// thresholds of the levels, the level an amount of experience reaches
// (7201 below the first threshold), and the percentage points over-limit
// adds to HP and attack. The rarity's level-cap row and level rows are
// read on first use and kept; a lookup that finds nothing keeps nothing.
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character::parameter {

class CharacterLevelLogic final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.parameter.CharacterLevelLogic";
  using LevelRows = std::remove_cvref_t<decltype(std::declval<const CharacterLevelTable::Data&>().get(0))>;

  CharacterLevelLogic(lang::Int rarity, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : rarity(rarity), logicAssets(std::move(logicAssets)) {}

  lang::Int getLevelCap(lang::Int overLimitStep) const;
  lang::Int getMaxOverLimitStep() const;
  lang::Int getLowestExperienceByLevel(lang::Int level) const;
  // None at the step's level cap, else the threshold of the next level (a
  // total, not a difference).
  lang::Option<lang::Int> getTotalExperienceToNextLevel(lang::Int overLimitStep, lang::Int level) const;
  std::vector<lang::Int> getThresholds() const;
  lang::Int getLevelByExperience(lang::Int experience) const;
  double getHpUpByOverLimit(lang::Int overLimitStep) const;
  double getAtkUpByOverLimit(lang::Int overLimitStep) const;

  const lang::Int rarity;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  const LevelCapValues& levelCapRecord() const;
  const LevelRows& characterLevelTable() const;

  mutable std::shared_ptr<const LevelCapValues> levelCapRecord_;
  mutable LevelRows characterLevelTable_;
};

}  // namespace vavuzav::common::data::character::parameter
