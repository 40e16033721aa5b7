/*
 * Turns a stored party record into characters, equipment and party-wide figures. Slot reads go
 * through slotOf, on which the single-slot builders rest; getUnitedCharacter joins a main
 * character with the partner and equipment of the same slot. Questions about abilities run over
 * these united members, while the battle power is taken from the separately built ones. Nothing
 * built is kept, so repeated calls repeat the work.
 */
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"

#include <utility>
#include <vector>

#include "vavuzav/common/data/party/BattlePowerTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::party {

namespace {

// The three-entry arrays, the literal slot lists and the offset in get_allCharacters spell this
// number out themselves and have to change with it.
constexpr lang::Int kSlots = 3;

// Null stands both for a slot outside the list and for an entry that is None, so callers need one
// test. With a list of two entries, slot 2 gives null. The pointer leads into the list and is good
// only while the list is unchanged.
template <class T>
const lang::Option<T>* slotOf(const std::vector<lang::Option<T>>& list, lang::Int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(slot)].isSome() ? &list[static_cast<std::size_t>(slot)] : nullptr;
}

}  // namespace

BattlePartyLogic::BattlePartyLogic(BattleParty r, std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : record(std::move(r)), logicAssets(std::move(assets)) {}

ability::BattlePartyForAbility::Characters BattlePartyLogic::get_allCharacters() const {
  Characters all;
  for (lang::Int slot = 0; slot < kSlots; ++slot) {
    all[static_cast<std::size_t>(slot)] = getMainCharacter(slot);
    // Unison characters follow the three main ones: the partner of main slot 1 lands at index 4.
    // Empty slots stay null in place, so an index always tells the slot.
    all[static_cast<std::size_t>(slot) + 3] = getUnisonCharacter(slot);
  }
  return all;
}

BattlePartyLogic::Member BattlePartyLogic::getMainCharacter(lang::Int slot) const {
  const auto* data = slotOf(record.characters, slot);
  return data ? std::make_shared<const character::BattleCharacterLogic>(data->get(), logicAssets) : nullptr;
}

BattlePartyLogic::Member BattlePartyLogic::getUnisonCharacter(lang::Int slot) const {
  const auto* data = slotOf(record.unison_characters, slot);
  return data ? std::make_shared<const character::BattleCharacterLogic>(data->get(), logicAssets) : nullptr;
}

BattlePartyLogic::Members BattlePartyLogic::get_mainCharacters() const {
  return {getMainCharacter(0), getMainCharacter(1), getMainCharacter(2)};
}

BattlePartyLogic::Members BattlePartyLogic::get_unisonCharacters() const {
  return {getUnisonCharacter(0), getUnisonCharacter(1), getUnisonCharacter(2)};
}

BattlePartyLogic::Member BattlePartyLogic::get_leaderCharacter() const {
  auto leader = getMainCharacter(0);
  // Only slot 0 counts: a party with characters in slots 1 and 2 alone still fails.
  if (!leader) throw error::ClientError(2330, "队长不能为空栏");
  return leader;
}

BattlePartyLogic::Equipment BattlePartyLogic::getBattleEquipment(lang::Int slot) const {
  const auto* data = slotOf(record.equipments, slot);
  return data ? std::make_shared<const item::BattleEquipmentLogic>(data->get(), logicAssets) : nullptr;
}

std::array<BattlePartyLogic::Equipment, 3> BattlePartyLogic::getEquipments() const {
  return {getBattleEquipment(0), getBattleEquipment(1), getBattleEquipment(2)};
}

BattlePartyLogic::Member BattlePartyLogic::getUnitedCharacter(lang::Int slot) const {
  const auto* data = slotOf(record.characters, slot);
  // The main character decides whether the slot has a member at all, so this test precedes the
  // building of partner and equipment.
  if (!data) return nullptr;
  auto unison = getUnisonCharacter(slot);
  auto equipment = getBattleEquipment(slot);
  return std::make_shared<const character::BattleCharacterLogic>(data->get(), logicAssets, std::move(unison),
                                                                 std::move(equipment));
}

BattlePartyLogic::Members BattlePartyLogic::getUnitedBattleCharacterLogics() const {
  return {getUnitedCharacter(0), getUnitedCharacter(1), getUnitedCharacter(2)};
}

// The same members as in getUnitedBattleCharacterLogics, with each pointer converted to the type
// the base class asks for.
BattlePartyPeek::UnitedCharacterPeeks BattlePartyLogic::getUnitedCharacterPeeks() const {
  return {getUnitedCharacter(0), getUnitedCharacter(1), getUnitedCharacter(2)};
}

std::vector<lang::Option<battle::squadMember::CalculatedBattleCharacterLogic>> BattlePartyLogic::getUnitedCharacters(
    const quest::id::QuestIdGroupKind& quest) const {
  std::vector<lang::Option<battle::squadMember::CalculatedBattleCharacterLogic>> out;
  for (lang::Int slot = 0; slot < kSlots; ++slot) {
    auto member = getUnitedCharacter(slot);
    if (!member) {
      // An empty entry holds the place, so the index in the result remains the slot number.
      out.emplace_back();
      continue;
    }
    // Has to run before the push_back below, which moves member away. The slot is passed along
    // because the abilities asked for depend on it.
    auto abilities = member->getAvailableAbilities(*this, slot, quest);
    out.push_back(
        lang::Some(battle::squadMember::CalculatedBattleCharacterLogic(std::move(member), std::move(abilities))));
  }
  return out;
}

// Rates are added, not multiplied: two rules rated 0.25 and 0.5 give 1.75, and a party without
// members gives 1.0.
double BattlePartyLogic::getOpeningSkillRate(const OpeningRate& rate, const quest::id::QuestIdGroupKind& quest) const {
  double total = 1.0;
  for (lang::Int slot = 0; slot < kSlots; ++slot) {
    const auto member = getUnitedCharacter(slot);
    if (!member) continue;
    for (const auto& opening : member->getAvailableAbilities(*this, slot, quest).openingAbilities) {
      total += rate(opening);
    }
  }
  return total;
}

double BattlePartyLogic::extractManaStrength(const ability::OpeningAbilityKind& kind) {
  const auto* mana = kind.getIf<ability::OpeningAbilityKind::ManaBoost>();
  // Zero leaves the sum in getOpeningSkillRate unchanged, so the rules need no filtering
  // beforehand. One ManaBoost of strength 0.2 among other kinds gives 1.2.
  return mana ? mana->strength : 0.0;
}

BattlePower BattlePartyLogic::getBattlePower() const {
  const auto mains = get_mainCharacters();
  const auto unisons = get_unisonCharacters();
  const auto equipments = getEquipments();
  std::array<BattlePowerSlot, 3> slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The slots borrow plain pointers, so the three arrays above must live until total returns;
    // taking get() from the getters' temporaries would leave the pointers dangling. An empty slot
    // is passed as null.
    slots[i] = {mains[i].get(), unisons[i].get(), equipments[i].get()};
  }
  return BattlePowerTools::total(slots);
}

}  // namespace vavuzav::common::data::party
