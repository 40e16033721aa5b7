/*
 * Turns an equipment's sparse key levels into hit points and attack at any level from the first
 * key on. Construction resolves the id's level map and lists its keys; a query then finds its
 * segment by binary search and interpolates between the two rows around it. Both columns take this
 * same path and differ only in the lambda that picks the field.
 */
#include "vavuzav/common/data/item/EquipmentStatusLogic.hpp"

#include <cmath>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/item/EquipmentTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::item {

EquipmentStatusLogic::EquipmentStatusLogic(master::generated::EquipmentId id,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id), logicAssets(std::move(assets)) {
  const auto table = logicAssets->getMasterTable<EquipmentStatusTable>();
  const auto& data = table->get_data();
  if (!data.exists(id.value)) {
    throw error::ClientError(8013, "EquipmentStatus主数据中没有EquipmentID:" + lang::intToText(id.value));
  }
  levels = data.get(id.value);
  // The search relies on these keys being in ascending order, and the row index used below is a
  // position in this list, not a level.
  keyLevels = levels->keys();
}

lang::Int EquipmentStatusLogic::getHpAt(lang::Int level) const {
  return getParameterAt(level, [](const EquipmentStatusValues& row) { return row.hp; });
}

lang::Int EquipmentStatusLogic::getAtkAt(lang::Int level) const {
  return getParameterAt(level, [](const EquipmentStatusValues& row) { return row.atk; });
}

lang::Int EquipmentStatusLogic::searchRowIndex(lang::Int level) const {
  if (keyLevels.empty() || level < keyLevels.front()) {
    throw error::ClientError(2283, "EquipmentID：" + lang::intToText(id.value) + "，级别：" + lang::intToText(level) +
                                       "对应的状态未定义");
  }
  // The upper middle, so that the search ends on the last key not above.
  lang::Int lo = 0, hi = static_cast<lang::Int>(keyLevels.size()) - 1;
  // Keys 1, 10, 20 and level 15: mid is 1 and 10 fits, so lo becomes 1; mid is then 2 and 20 is
  // too high, so hi becomes 1 and index 1 is returned. With a lower middle, lo = mid could stop
  // advancing once two keys remain.
  while (lo < hi) {
    const lang::Int mid = hi - (hi - lo) / 2;
    if (keyLevels[static_cast<std::size_t>(mid)] <= level) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

const EquipmentStatusValues& EquipmentStatusLogic::getByRowIndex(lang::Int index) const {
  return *levels->get(keyLevels.at(static_cast<std::size_t>(index)));
}

lang::Int EquipmentStatusLogic::getParameterAt(lang::Int level, const Column& column) const {
  const lang::Int index = searchRowIndex(level);
  // The last key has no successor, so this return also keeps the reads of index + 1 inside the
  // list.
  if (static_cast<std::size_t>(index) + 1 == keyLevels.size()) return column(getByRowIndex(index));
  const double k0 = keyLevels[static_cast<std::size_t>(index)];
  const double k1 = keyLevels[static_cast<std::size_t>(index) + 1];
  const double a = column(getByRowIndex(index));
  const double b = column(getByRowIndex(index + 1));
  const double t = (static_cast<double>(level) - k0) / (k1 - k0);
  // Key levels 1 and 11 with values 100 and 205 give t = 0.3 at level 4, so 70 + 61.5 = 131.5
  // becomes 132.
  return lang::toInt(std::ceil(a * (1 - t) + b * t));
}

}  // namespace vavuzav::common::data::item
