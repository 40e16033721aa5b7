#pragma once
// One mana node of one character as master data gives it: its kind and
// effect, what learning it costs, from which level it may be learned, where
// it stands. The node row and the board row are fetched on first use and
// kept.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeContentLogic.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::mana {

// Item id -> count, in the order of the node's item list.
using RequiredItems = common::ds::OrderedMap<lang::Int, lang::Int>;

class GeneralManaNodeLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.mana.GeneralManaNodeLogic";

  GeneralManaNodeLogic(ManaNodeCompositeId id, std::shared_ptr<const GeneralCharacterForManaNode> generalCharacter,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  virtual ~GeneralManaNodeLogic() = default;

  ManaNodeCompositeId get_id() const { return id_; }
  // A node, board or rarity missing from its table fails as a master-map
  // lookup does (8601) and nothing is kept.
  const ManaNodeValues& get_values() const;
  const ManaBoardValues& get_boardValues() const;
  const ManaNodeKind& get_kind() const { return get_values().kind; }
  // 0 and empty lists for an episode node.
  lang::Int get_requiredMana() const;
  std::vector<lang::Int> requiredItemIds() const;
  std::vector<lang::Int> requiredItemCounts() const;
  // ClientError 2300 when the two lists differ in length; an id met again
  // keeps its first place and takes the later count.
  RequiredItems getRequiredItems() const;
  // Every required count held (an absent item counts 0). The counts held
  // are exact: a budget that nodes needing fewer than 0 raised past 32 bits
  // still covers what it covers.
  static bool fulfilledRequiredItems(const std::map<lang::Int, std::int64_t>& owned, const RequiredItems& required);
  lang::Option<lang::Int> getRequiredLevel() const;
  ManaNodePedestalKind get_pedestalKind() const { return get_boardValues().pedestal_size; }
  const lang::Option<ManaNodeCompositeId>& get_parent() const { return get_boardValues().parent; }
  // The effect's content object; null for an episode node.
  std::shared_ptr<const ManaNodeContentLogic> get_ability() const;
  bool get_unisonable() const;
  lang::Option<lang::Int> getAbilitySlotIndex() const;
  bool isCharacterEvolutionRequisiteNodeForSkillEvolution() const;
  bool isCharacterEvolutionRequisiteNodeForAbilityOf(lang::Int slot) const;

 protected:
  const ManaNodeAbilityRecord* abilityRecord() const;

  ManaNodeCompositeId id_;
  std::shared_ptr<const GeneralCharacterForManaNode> generalCharacter_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;

 private:
  mutable std::shared_ptr<const ManaNodeValues> values_;
  mutable std::shared_ptr<const ManaBoardValues> boardValues_;
};

}  // namespace vavuzav::common::data::ability::mana
