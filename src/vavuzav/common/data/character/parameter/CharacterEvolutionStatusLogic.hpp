#pragma once
// The HP and attack evolution adds for one rarity: nothing at level 0, the
// first column at 1, both columns at 2, nothing at any other level (which
// never reads the table). The evolution table is taken on first use and
// kept; a rarity without a row fails with 8013.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/EvolutionPlusValueKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character::parameter {

class CharacterEvolutionStatusLogic final {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.character.parameter.CharacterEvolutionStatusLogic";

  CharacterEvolutionStatusLogic(lang::Int rarity,
                                std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : rarity(rarity), logicAssets(std::move(logicAssets)) {}

  // The rarity's row; the level only names itself in the failure.
  const EvolutionStatusValues& getValues(lang::Int evolutionLevel) const;
  lang::Int getHpPlusValue(lang::Int evolutionLevel) const;
  lang::Int getAtkPlusValue(lang::Int evolutionLevel) const;
  lang::Int getPlusValue(lang::Int evolutionLevel, EvolutionPlusValueKind kind) const;

  const lang::Int rarity;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  mutable std::shared_ptr<EvolutionStatusTable> table_;
};

}  // namespace vavuzav::common::data::character::parameter
