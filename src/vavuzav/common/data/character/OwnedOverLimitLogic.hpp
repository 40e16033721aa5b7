#pragma once
// Whether an owned character can take an over-limit step now, and with
// what: a duplicate goes before any awakening crystal. A crystal of target
// rarity T serves a character of rarity R when R = T, or R < T and the
// crystal allows lower rarities; crystals are listed by target rarity,
// lowest first (an exact one first), equal rarities in their given order.
// The item table is read on first use and kept for the object's life.
#include <memory>
#include <vector>

#include "vavuzav/common/data/character/OverLimitState.hpp"
#include "vavuzav/common/data/item/ItemEffectKind.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/master/generated/ItemId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character {

class OwnedCharacterLogic;

class OwnedOverLimitLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.OwnedOverLimitLogic";

  OwnedOverLimitLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                      std::shared_ptr<const OwnedCharacterLogic> character);

  item::ItemTable& get_itemTable() const;
  item::ItemEffectKind getEffectKindByItemId(master::generated::ItemId id) const;
  // ClientError 2278 for an item that is no awakening crystal.
  lang::Int getTargetRarity(master::generated::ItemId id) const;
  // The held items (count above 0) that serve the character.
  std::vector<item::OwnedItemLogic> getOwnAwakingCrystalToOverLimit(const std::vector<item::OwnedItemLogic>& owned) const;
  // Every item of the table that serves the character.
  std::vector<master::generated::ItemId> getAwakingCrystalToOverLimit() const;
  OverLimitState getOverLimitState(const std::vector<item::OwnedItemLogic>& owned) const;
  // Three-way (-1, 0, 1) by target rarity.
  lang::Int compareTargetRarityByOwnItemLogic(const item::OwnedItemLogic& a, const item::OwnedItemLogic& b) const;
  lang::Int compareTargetRarityByItemId(master::generated::ItemId a, master::generated::ItemId b) const;

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const OwnedCharacterLogic> character;

 private:
  bool serves(const item::ItemEffectKind& effect) const;
  mutable std::shared_ptr<item::ItemTable> itemTable_;
};

}  // namespace vavuzav::common::data::character
