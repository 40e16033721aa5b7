#pragma once
// A player over the member tables (MemberFixture) whose save records are
// made by the save tools, with the level corrections 5 (recommended
// element) and 1 (moderate level) in the configuration; awakening crystals
// in the item table:
//   10 crystal of rarity 5          11 rarity 6, serves lower rarities
//   12 rarity 6, lower refused      13 rarity 4, serves lower rarities
//   14 a crystal piece              15 a growth item
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/support/MemberFixture.hpp"
#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"

namespace vztest {

namespace item = vavuzav::common::data::item;
namespace player = vavuzav::common::data::player;

inline item::ItemValues itemRow(item::ItemEffectKind effect) {
  item::ItemValues v;
  v.name = "item";
  v.effect_kind = std::move(effect);
  return v;
}

inline item::ItemEffectKind crystal(lang::Int rarity, bool allowBelow) {
  return item::ItemEffectKind::OverLimitAwakingCrystal{item::OverLimitAwakingCrystalRecord{rarity, allowBelow}};
}

}  // namespace vztest
