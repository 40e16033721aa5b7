/*
 * Ties an equipment to the level in a battle record: the base class loads the table rows for the
 * record's id, then the level is checked and the plus values are read at it.
 */
#include "vavuzav/common/data/item/BattleEquipmentLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::item {

BattleEquipmentLogic::BattleEquipmentLogic(const party::BattleEquipmentData& record,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : GeneralEquipmentLogic(record.equipmentId, std::move(assets)), battleEquipment(record) {
  // Both sides are ready here: level() reads the record copied just above, maxLevel() the base's
  // row. A level equal to the maximum passes.
  if (level() > maxLevel()) {
    throw error::ClientError(2284, "EquipmentID:" + lang::intToText(id.value) + "のレベル(" +
                                       lang::intToText(level()) + ")が定義された最大レベル（" +
                                       lang::intToText(maxLevel()) + "）を超えています。");
  }
}

lang::Int BattleEquipmentLogic::getPlusValue(character::EquipmentPlusValueKind plus) const {
  return plus == character::EquipmentPlusValueKind::Attack ? getAtk(level()) : getHp(level());
}

}  // namespace vavuzav::common::data::item
