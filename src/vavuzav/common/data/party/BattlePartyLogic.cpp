#include "vavuzav/common/data/party/BattlePartyLogic.hpp"

#include <utility>
#include <vector>

namespace vavuzav::common::data::party {

namespace {

template <class T>
const lang::Option<T>* slotOf(const std::vector<lang::Option<T>>& list, lang::Int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(slot)].isSome() ? &list[static_cast<std::size_t>(slot)] : nullptr;
}

}  // namespace

BattlePartyLogic::BattlePartyLogic(BattleParty r, std::shared_ptr<const master::runtime::ILogicAssetContainer> assets,
                                   EquipmentMaker makeEquipment)
    : record(std::move(r)), logicAssets(std::move(assets)), makeEquipment_(std::move(makeEquipment)) {}

ability::BattlePartyForAbility::Characters BattlePartyLogic::get_allCharacters() const {
  Characters all;
  for (lang::Int slot = 0; slot < 3; ++slot) {
    all[static_cast<std::size_t>(slot)] = getMainCharacter(slot);
    all[static_cast<std::size_t>(slot) + 3] = getUnisonCharacter(slot);
  }
  return all;
}

std::shared_ptr<const character::BattleCharacterLogic> BattlePartyLogic::getMainCharacter(lang::Int slot) const {
  const auto* data = slotOf(record.characters, slot);
  return data ? std::make_shared<const character::BattleCharacterLogic>(data->get(), logicAssets) : nullptr;
}

std::shared_ptr<const character::BattleCharacterLogic> BattlePartyLogic::getUnisonCharacter(lang::Int slot) const {
  const auto* data = slotOf(record.unison_characters, slot);
  return data ? std::make_shared<const character::BattleCharacterLogic>(data->get(), logicAssets) : nullptr;
}

std::shared_ptr<const character::BattleCharacterLogic> BattlePartyLogic::getUnitedCharacter(lang::Int slot) const {
  const auto* data = slotOf(record.characters, slot);
  if (!data) return nullptr;
  const auto* equipped = slotOf(record.equipments, slot);
  std::shared_ptr<const BattleEquipmentLogic> equipment;
  if (equipped && makeEquipment_) equipment = makeEquipment_(equipped->get());
  return std::make_shared<const character::BattleCharacterLogic>(data->get(), logicAssets, getUnisonCharacter(slot),
                                                                 std::move(equipment));
}

}  // namespace vavuzav::common::data::party
