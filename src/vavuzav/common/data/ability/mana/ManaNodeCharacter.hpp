#pragma once
// What the mana-board rules read of a character, of the character as the
// battle sees it, of an owned character and of the player (the character,
// player and party rules implement these).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardIndex.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCompositeId.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::ability::mana {

class GeneralCharacterForManaNode {
 public:
  virtual ~GeneralCharacterForManaNode() = default;
  virtual master::generated::CharacterId get_id() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual std::string get_name() const = 0;
  // The character's own parts of the node and board tables, lent only for
  // the length of a count over many nodes; null otherwise.
  virtual ManaNodeCharacterPart manaNodeMasterTable() const { return nullptr; }
  virtual ManaBoardCharacterPart manaBoardMasterTable() const { return nullptr; }
  // The ability of a skill slot (1 to 3) at a power; null at power 0 or for
  // a slot without an ability id.
  virtual std::shared_ptr<const AbilityLogic> getAbilityWithPowerAt(lang::Int slot, lang::Int power) const = 0;
  // Slots 1 to 3 at the power counted over all nodes; null where absent.
  virtual std::vector<std::shared_ptr<const AbilityLogic>> getMaxAbilities() const = 0;
  // The name in the master row of the action skill at its maximum
  // evolution and level (line breaks as stored).
  virtual std::string getMaxActionSkillName() const = 0;
  // Every node id: board by board, within a board in the table's order.
  virtual std::vector<ManaNodeCompositeId> getManaNodeIds() const = 0;
  virtual std::vector<ManaBoardIndex> getManaBoardIndexes() const = 0;
};

class BattleCharacterForManaNode : public GeneralCharacterForManaNode {
 public:
  virtual bool hasLearnedManaNode(ManaNodeCompositeId id) const = 0;
  virtual lang::Int get_level() const = 0;
  // The ability of a slot at the power counted over the learned nodes.
  virtual std::shared_ptr<const AbilityLogic> getSelfAbilityAt(lang::Int slot) const = 0;
};

class OwnedCharacterForManaNode : public BattleCharacterForManaNode {
 public:
  // The save record's learned node ids.
  virtual std::vector<ManaNodeCompositeId> get_learnedAbilities() const = 0;
};

class PlayerForManaNode {
 public:
  virtual ~PlayerForManaNode() = default;
  // Paid and free mana together, wrapped to 32 bits as shown.
  virtual lang::Int get_mana() const = 0;
  // The same sum exactly, which the mana tests decide on.
  virtual std::int64_t getExactMana() const = 0;
  // 0 for an item the save record does not hold.
  virtual lang::Int getItemNumber(master::generated::ItemId item) const = 0;
};

}  // namespace vavuzav::common::data::ability::mana
