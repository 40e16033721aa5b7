#pragma once
// A character with mana boards over master tables packed from CSV sources.
// Character 1001 "Hero", rarity 5; slot 1 holds ability 100 (statue group
// "fire"), slot 2 ability 200 ("water"), slot 3 nothing. Its nodes:
//   board 1: 1 slot 1, large (kind 2), root, 100 mana, items 3 x 1, 5 x 2
//            2 slot 1, normal (1), parent 1, 50 mana, items 3 x 4
//            3 action-skill level, half (0), parent 2
//            4 action-skill evolution, large without pedestal (3), parent 1
//            5 episode, normal (1), parent 1
//            6 slot 3 (the character has none), normal (1), root
//            7 slot 2, normal (1), root, item ids [3] with counts [1, 2]
//   board 2: 0 slot 2, large (2), root
// Statue groups: fire (red, large "dragon", small "egg"), water (blue, no
// names), skill_level, skill_evolution, episode. Level rows for rarity 5:
// slots 1 to 6 from levels 10, 20, 30, 40, 50, 60, evolution from 70.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"

namespace vztest {

namespace mana = vavuzav::common::data::ability::mana;

inline mana::ManaNodeCompositeId heroNode(lang::Int board, lang::Int node) {
  return mana::ManaNodeMultipliedIdTools::create(1001, board, node);
}

class Hero final : public mana::OwnedCharacterForManaNode {
 public:
  explicit Hero(std::shared_ptr<const AbilityAssets> assets) : assets_(std::move(assets)) {}

  vavuzav::master::generated::CharacterId get_id() const override { return {1001}; }
  lang::Int get_rarity() const override { return 5; }
  std::string get_name() const override { return "Hero"; }
  std::shared_ptr<const abt::AbilityLogic> getAbilityWithPowerAt(lang::Int slot, lang::Int power) const override {
    const lang::Int id = slot == 1 ? 100 : slot == 2 ? 200 : 0;
    if (power == 0 || id == 0) return nullptr;
    return std::make_shared<const abt::AbilityLogic>(abt::AbilityNumber{slot}, abt::AbilityId{id},
                                                     abt::AbilityPowerValue(power, 3), lang::None, assets_);
  }
  std::vector<std::shared_ptr<const abt::AbilityLogic>> getMaxAbilities() const override {
    return {getAbilityWithPowerAt(1, 3), getAbilityWithPowerAt(2, 3), getAbilityWithPowerAt(3, 3)};
  }
  std::string getMaxActionSkillName() const override { return actionSkillName; }
  std::vector<mana::ManaNodeCompositeId> getManaNodeIds() const override { return nodeIds; }
  std::vector<mana::ManaBoardIndex> getManaBoardIndexes() const override { return boards; }
  bool hasLearnedManaNode(mana::ManaNodeCompositeId id) const override {
    for (const auto& l : learned)
      if (l == id) return true;
    return false;
  }
  lang::Int get_level() const override { return level; }
  std::shared_ptr<const abt::AbilityLogic> getSelfAbilityAt(lang::Int slot) const override {
    return getAbilityWithPowerAt(slot, selfPower);
  }
  std::vector<mana::ManaNodeCompositeId> get_learnedAbilities() const override { return learned; }

  std::vector<mana::ManaNodeCompositeId> learned;
  std::vector<mana::ManaNodeCompositeId> nodeIds;
  std::vector<mana::ManaBoardIndex> boards{{1}, {2}};
  lang::Int level = 1;
  lang::Int selfPower = 2;
  std::string actionSkillName = "Blade\nDance\nStorm";

 private:
  std::shared_ptr<const AbilityAssets> assets_;
};

class Player final : public mana::PlayerForManaNode {
 public:
  lang::Int get_mana() const override { return static_cast<lang::Int>(mana); }
  std::int64_t getExactMana() const override { return mana; }
  lang::Int getItemNumber(vavuzav::master::generated::ItemId item) const override {
    const auto it = items.find(item.value);
    return it == items.end() ? 0 : it->second;
  }
  // Paid and free together, exactly (beyond 32 bits for the limit cases).
  std::int64_t mana = 0;
  std::map<lang::Int, lang::Int> items;
};

inline mana::ManaNodeKind abilityNode(mana::AbilityEffectKind effect, lang::Int manaCost, std::vector<lang::Int> ids,
                                      std::vector<lang::Int> counts) {
  std::vector<vavuzav::master::generated::ItemId> items;
  for (auto i : ids) items.push_back({i});
  return mana::ManaNodeKind::Ability{mana::ManaNodeAbilityRecord{std::move(effect), manaCost, items, std::move(counts)}};
}
inline mana::AbilityEffectKind slotEffect(lang::Int slot) {
  return mana::AbilityEffectKind::Ability{mana::AbilityEffectSlotRecord{slot}};
}

struct HeroNodeRow {
  lang::Int board, node;
  mana::ManaNodeKind kind;
  lang::Int x, y;
  lang::Option<mana::ManaNodeCompositeId> parent;
  std::string road;
  lang::Int pedestal;
};

std::vector<HeroNodeRow> heroNodeRows();

// The node and board tables of the rows given, for character 1001.
void putHeroBoards(AbilityAssets& assets, const std::vector<HeroNodeRow>& rows);

void putHeroTables(AbilityAssets& assets);

}  // namespace vztest
