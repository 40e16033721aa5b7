/*
 * Takes one character's status rows and their key levels at construction, then answers level
 * queries from those two members without going back to the assets. A query finds the governing row
 * by position, reads the wanted column through a getter and blends it with the row after it. A
 * position found in keyLevels is used directly as a row index, so the two must keep the same
 * order.
 */
#include "vavuzav/common/data/character/parameter/CharacterBaseStatusLogic.hpp"

#include <cmath>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/parameter/ThresholdSearch.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character::parameter {

namespace {

CharacterBaseStatusLogic::StatusRows statusRowsOf(lang::Int id, const master::runtime::ILogicAssetContainer& assets) {
  const auto rows = assets.getMasterTable<CharacterStatusTable>()->get_data().getOption(id);
  if (rows.isNone()) {
    throw error::ClientError(8013, "在角色状态主数据中没有角色ID:" + lang::intToText(id) + "信息");
  }
  return rows.get();
}

}  // namespace

// keyLevels is filled from statusTable, which works only because statusTable is declared before it
// in the class; keep that order.
CharacterBaseStatusLogic::CharacterBaseStatusLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets)
    : id(id), statusTable(statusRowsOf(id, logicAssets)), keyLevels(statusTable->keys()) {}

lang::Int CharacterBaseStatusLogic::searchRowIndex(lang::Int level) const {
  const auto found = findLastRowNotAbove(static_cast<lang::Int>(keyLevels.size()), level,
                                         [&](lang::Int i) { return keyLevels[static_cast<std::size_t>(i)]; });
  if (found.isNone()) {
    throw error::ClientError(
        2268, "与角色ID: " + lang::intToText(id) + "、 等级: " + lang::intToText(level) + " 对应的状态未定义");
  }
  return found.get();
}

lang::Int CharacterBaseStatusLogic::getParameterAt(lang::Int level, const Getter& getter) const {
  const lang::Int i = searchRowIndex(level);
  const auto last = static_cast<lang::Int>(keyLevels.size()) - 1;
  // The last key has no row after it to blend with, so this return must come before i + 1 is read.
  // It also covers a character with a single row.
  if (i == last) return getter(getByRowIndex(i));
  const double a = getter(getByRowIndex(i));
  const double b = getter(getByRowIndex(i + 1));
  const double from = keyLevels[static_cast<std::size_t>(i)];
  const double to = keyLevels[static_cast<std::size_t>(i + 1)];
  // t runs from 0 at the row's own key up to, but not reaching, 1 at the next. With 10 at level 1
  // and 15 at level 5, level 2 has t = 0.25 and gives 7.5 + 3.75 = 11.25, raised to 12.
  const double t = (static_cast<double>(level) - from) / (to - from);
  return lang::toInt(std::ceil(a * (1 - t) + b * t));
}

lang::Int CharacterBaseStatusLogic::getHpAt(lang::Int level) const {
  return getParameterAt(level, [](const CharacterStatusValues& row) { return row.hp; });
}

lang::Int CharacterBaseStatusLogic::getAtkAt(lang::Int level) const {
  return getParameterAt(level, [](const CharacterStatusValues& row) { return row.atk; });
}

const CharacterStatusValues& CharacterBaseStatusLogic::getByRowIndex(lang::Int index) const {
  return *statusTable->getByIndex(index).get();
}

}  // namespace vavuzav::common::data::character::parameter
