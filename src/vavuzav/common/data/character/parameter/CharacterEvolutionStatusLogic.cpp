/*
 * Turns an evolution level into the HP or attack it adds, by summing columns of one master row.
 * The row is found by rarity alone and the level only picks the columns, so levels 1 and 2 read
 * the same row.
 */
#include "vavuzav/common/data/character/parameter/CharacterEvolutionStatusLogic.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character::parameter {

const EvolutionStatusValues& CharacterEvolutionStatusLogic::getValues(lang::Int evolutionLevel) const {
  // The table is kept even when the row lookup after it fails, so a repeated failure does not
  // fetch it again.
  if (!table_) table_ = logicAssets->getMasterTable<EvolutionStatusTable>();
  const auto row = table_->get_data().getOption(rarity);
  if (row.isNone()) {
    throw error::ClientError(8013, "角色进化等级:" + lang::intToText(evolutionLevel) + "在角色进化等级主数据上不存在");
  }
  return *row.get();
}

lang::Int CharacterEvolutionStatusLogic::getHpPlusValue(lang::Int evolutionLevel) const {
  if (evolutionLevel == 1) return getValues(evolutionLevel).hp_plus_value_1;
  if (evolutionLevel == 2) {
    const auto& row = getValues(evolutionLevel);
    // Each column holds what its own step adds, not a running total: columns of 10 and 15 give 25
    // at level 2.
    return lang::wrapAdd(row.hp_plus_value_1, row.hp_plus_value_2);
  }
  return 0;
}

lang::Int CharacterEvolutionStatusLogic::getAtkPlusValue(lang::Int evolutionLevel) const {
  if (evolutionLevel == 1) return getValues(evolutionLevel).atk_plus_value_1;
  if (evolutionLevel == 2) {
    const auto& row = getValues(evolutionLevel);
    return lang::wrapAdd(row.atk_plus_value_1, row.atk_plus_value_2);
  }
  return 0;
}

lang::Int CharacterEvolutionStatusLogic::getPlusValue(lang::Int evolutionLevel, EvolutionPlusValueKind kind) const {
  // Attack is the one kind tested for; whatever else is passed gets the HP value.
  return kind == EvolutionPlusValueKind::Attack ? getAtkPlusValue(evolutionLevel) : getHpPlusValue(evolutionLevel);
}

}  // namespace vavuzav::common::data::character::parameter
