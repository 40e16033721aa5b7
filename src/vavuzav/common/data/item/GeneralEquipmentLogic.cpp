/*
 * Assembles one equipment from its table row and its status curve, and builds abilities, soul
 * items and orb views from that row on request. The row and the curve are loaded during
 * construction, so an unknown id fails there and not in a later getter. Elements and craft points
 * wait for their first use and are then kept in mutable members behind const methods.
 */
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/item/EquipmentTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::item {

namespace {

// The existence test comes before the lookup so that a missing row is reported as 8013 with the id
// in the message.
std::shared_ptr<const EquipmentValues> rowOf(master::generated::EquipmentId id,
                                             const master::runtime::ILogicAssetContainer& assets) {
  const auto table = assets.getMasterTable<EquipmentTable>();
  const auto& data = table->get_data();
  if (!data.exists(id.value)) {
    throw error::ClientError(8013, "Equipment主数据中没有EquipmentID:" + lang::intToText(id.value));
  }
  return data.get(id.value);
}

}  // namespace

// Members initialise in their declared order, and kind reads values, so values must stay declared
// before it. An id that both tables lack reports the equipment table's error, since rowOf runs
// before the curve is built.
GeneralEquipmentLogic::GeneralEquipmentLogic(master::generated::EquipmentId id,
                                             std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id),
      logicAssets(assets),
      values(rowOf(id, *assets)),
      statusLogic(id, assets),
      kind(values->kind.is<EquipmentOrOrb::Orb>() ? EquipmentKind::Orb : EquipmentKind::Equipment) {}

// The reference points into the kept list, so it is valid no longer than this object.
const std::vector<lang::Option<general::ElementKind>>& GeneralEquipmentLogic::elements() const {
  if (!elements_) elements_ = getAbility(kInitialLevel)->get_elements();
  return *elements_;
}

lang::Int GeneralEquipmentLogic::getMaxValue(character::EquipmentPlusValueKind plus) const {
  return plus == character::EquipmentPlusValueKind::Attack ? getAtk(maxLevel()) : getHp(maxLevel());
}

std::shared_ptr<ability::AbilitySoulAbilityLogic> GeneralEquipmentLogic::getAbility(lang::Int level) const {
  return ability::AbilitySoulAbilityLogic::createForEquipment(abilitySoulId(), level, maxLevel(), logicAssets);
}

// The row's ability soul id serves directly as an item id.
std::shared_ptr<const ItemPeek> GeneralEquipmentLogic::getAbilitySoulPeek() const {
  return std::make_shared<const ItemLogic>(master::generated::ItemId{values->ability_soul_id}, logicAssets);
}

// The kind member is derived from the same test, so a caller can check it for Orb before asking.
std::shared_ptr<const OrbDetailPeek> GeneralEquipmentLogic::getOrbDetail() const {
  const auto* orb = values->kind.getIf<EquipmentOrOrb::Orb>();
  if (!orb) throw error::ClientError(2281, "装备 " + values->string_id + " 不是宝珠");
  return std::make_shared<OrbDetailLogic>(values->string_id, orb->value);
}

const EquipmentCraftPointExchangeLogic& GeneralEquipmentLogic::equipmentCraftPointExchange() const {
  if (!craftPoints_) craftPoints_.emplace(*logicAssets);
  return *craftPoints_;
}

}  // namespace vavuzav::common::data::item
