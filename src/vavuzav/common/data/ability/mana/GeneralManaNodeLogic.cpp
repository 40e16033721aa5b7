/*
 * Answers questions about one mana node from two master rows, found by splitting the composite id
 * into board index and node number. Most answers go through abilityRecord(), whose null result
 * marks a node that is not of the Ability kind and leads to the zero, empty, null, None or false
 * result. The record's effect then decides which level, slot or evolution answer applies.
 */
#include "vavuzav/common/data/ability/mana/GeneralManaNodeLogic.hpp"

#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::mana {

GeneralManaNodeLogic::GeneralManaNodeLogic(ManaNodeCompositeId id,
                                           std::shared_ptr<const GeneralCharacterForManaNode> generalCharacter,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id_(id), generalCharacter_(std::move(generalCharacter)), logicAssets_(std::move(logicAssets)) {}

const ManaNodeValues& GeneralManaNodeLogic::get_values() const {
  if (!values_) {
    // The character may bring its own part of the table, which then takes precedence; the shared
    // table, keyed by character id, is read only when it brings none. get_boardValues follows the
    // same order.
    auto part = generalCharacter_->manaNodeMasterTable();
    if (!part) part = logicAssets_->getMasterTable<ManaNodeTable>()->get_data().get(generalCharacter_->get_id().value);
    values_ = part->get(ManaNodeMultipliedIdTools::boardIndexOf(id_).value)->get(ManaNodeMultipliedIdTools::nodeNumberOf(id_));
  }
  return *values_;
}

const ManaBoardValues& GeneralManaNodeLogic::get_boardValues() const {
  if (!boardValues_) {
    auto part = generalCharacter_->manaBoardMasterTable();
    if (!part) part = logicAssets_->getMasterTable<ManaBoardTable>()->get_data().get(generalCharacter_->get_id().value);
    boardValues_ =
        part->get(ManaNodeMultipliedIdTools::boardIndexOf(id_).value)->get(ManaNodeMultipliedIdTools::nodeNumberOf(id_));
  }
  return *boardValues_;
}

// The pointer leads into the row kept in values_, so it must not outlive this object.
const ManaNodeAbilityRecord* GeneralManaNodeLogic::abilityRecord() const {
  const auto* a = get_kind().getIf<ManaNodeKind::Ability>();
  return a == nullptr ? nullptr : &a->value;
}

lang::Int GeneralManaNodeLogic::get_requiredMana() const {
  const auto* a = abilityRecord();
  return a == nullptr ? 0 : a->required_mana;
}

std::vector<lang::Int> GeneralManaNodeLogic::requiredItemIds() const {
  std::vector<lang::Int> out;
  if (const auto* a = abilityRecord())
    for (const auto& id : a->required_item_ids) out.push_back(id.value);
  return out;
}

std::vector<lang::Int> GeneralManaNodeLogic::requiredItemCounts() const {
  const auto* a = abilityRecord();
  return a == nullptr ? std::vector<lang::Int>{} : a->required_item_counts;
}

RequiredItems GeneralManaNodeLogic::getRequiredItems() const {
  const auto ids = requiredItemIds();
  const auto counts = requiredItemCounts();
  // The lists are paired by position, so unequal lengths would read past the counts or drop some
  // of them. A node without an ability record passes with two empty lists.
  if (ids.size() != counts.size()) throw error::ClientError(2300, std::string("道具种类数不匹配"));
  RequiredItems out;
  // Ids 5, 9, 5 with counts 1, 2, 3 give 5 -> 3 and 9 -> 2: repeated ids are not summed.
  for (std::size_t i = 0; i < ids.size(); ++i) out.set(ids[i], counts[i]);
  return out;
}

// An empty requirement is fulfilled, and a required count of 0 or less is met even by an item
// missing from owned.
bool GeneralManaNodeLogic::fulfilledRequiredItems(const std::map<lang::Int, std::int64_t>& owned,
                                                  const RequiredItems& required) {
  for (const auto& id : required.rawKeys()) {
    const auto it = owned.find(id);
    if ((it == owned.end() ? 0 : it->second) < required.get(id)) return false;
  }
  return true;
}

lang::Option<lang::Int> GeneralManaNodeLogic::getRequiredLevel() const {
  const auto* a = abilityRecord();
  // None means that no level limit applies. Leaving before the table lookup means such nodes need
  // no row for the character's rarity.
  if (a == nullptr || a->effect.is<AbilityEffectKind::ActionSkillLevel>()) return lang::None;
  const auto& row = *logicAssets_->getMasterTable<LevelRequiredManaNodeTable>()->get_data().get(generalCharacter_->get_rarity());
  if (const auto* s = a->effect.getIf<AbilityEffectKind::Ability>()) {
    switch (s->value.skill_slot_index) {
      case 1:
        return row.ability_1_level;
      case 2:
        return row.ability_2_level;
      case 3:
        return row.ability_3_level;
      case 4:
        return row.ability_4_level;
      case 5:
        return row.ability_5_level;
      // Slot 6 lands here, as does any number outside 1 to 5.
      default:
        return row.ability_6_level;
    }
  }
  // Reached by every effect that is neither an action skill level nor an ability.
  return row.skill_evolution_level;
}

// Each call builds a new content object that shares the character and the master data, so callers
// asking repeatedly should hold on to the result.
std::shared_ptr<const ManaNodeContentLogic> GeneralManaNodeLogic::get_ability() const {
  const auto* a = abilityRecord();
  if (a == nullptr) return nullptr;
  return std::make_shared<const ManaNodeContentLogic>(generalCharacter_, a->effect, logicAssets_);
}

bool GeneralManaNodeLogic::get_unisonable() const {
  const auto content = get_ability();
  return content != nullptr && content->get_unisonable();
}

// The slot number comes as recorded, in the numbering getRequiredLevel switches on, where 1
// selects ability_1_level. An ability record with another kind of effect also gives None.
lang::Option<lang::Int> GeneralManaNodeLogic::getAbilitySlotIndex() const {
  const auto* a = abilityRecord();
  if (a == nullptr) return lang::None;
  if (const auto* s = a->effect.getIf<AbilityEffectKind::Ability>()) return lang::Some(s->value.skill_slot_index);
  return lang::None;
}

bool GeneralManaNodeLogic::isCharacterEvolutionRequisiteNodeForSkillEvolution() const {
  const auto* a = abilityRecord();
  return a != nullptr && a->effect.is<AbilityEffectKind::ActionSkillEvolution>();
}

bool GeneralManaNodeLogic::isCharacterEvolutionRequisiteNodeForAbilityOf(lang::Int slot) const {
  const auto index = getAbilitySlotIndex();
  // The isSome test must come first, as a node without a slot has no index to compare.
  return index.isSome() && index.get() == slot;
}

}  // namespace vavuzav::common::data::ability::mana
