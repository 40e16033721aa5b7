/*
 * Builds the world that owned-character tests run in: the member tables are widened with
 * configuration and items, and a player is laid over them and a save record that starts without
 * added characters. The world and each player it makes hold the same save and table pointers. A
 * test first adds a character record, then reads it back raw or asks the player for its owned
 * logic.
 */
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"

#include <memory>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"

namespace vztest {

std::shared_ptr<AbilityAssets> ownedAssets() {
  auto a = memberAssets();
  putConfig(*a, {{"level_correction_value_by_recommended_element", "5"},
                 {"level_correction_value_for_moderate_level_comparison", "1"}});
  // itemRow fills just the name and the effect kind, so the other columns carry the defaults of
  // ItemValues.
  putTable<item::ItemTable>(*a, csvSource<item::ItemValues>(
      {"#id", "name", "description", "string_id", "thumbnail_id", "small_vector_icon_id", "rarity", "category",
       "effect_kind", "max_count", "sellable", "sale_price", "start_time", "end_time", "select_bonus_id"},
      {{{"10"}, itemRow(crystal(5, false))},
       {{"11"}, itemRow(crystal(6, true))},
       {{"12"}, itemRow(crystal(6, false))},
       {{"13"}, itemRow(crystal(4, true))},
       {{"14"}, itemRow(item::ItemEffectKind::OverLimitAwakingCrystalPiece{})},
       {{"15"}, itemRow(item::ItemEffectKind::Growth{})}}));
  return a;
}

// Members initialise in the order the struct declares them, and makePlayer reads assets and save,
// so player must stay declared after both.
OwnedWorld::OwnedWorld()
    : assets(ownedAssets()),
      save(std::make_shared<vavuzav::common::data::save::PlayerSaveData>()),
      player(makePlayer()) {}

OwnedWorld::~OwnedWorld() = default;

// The clock, local records and status are new on each call, and the player member is left as it
// was.
std::shared_ptr<player::PlayerLogic> OwnedWorld::makePlayer() const {
  return std::make_shared<player::PlayerLogic>(save, assets, std::make_shared<HandClock>(),
                                               std::make_shared<HeldLocalRecords>(), std::make_shared<TableConfig>(assets),
                                               std::make_shared<HeldLogicStatus>());
}

const vavuzav::common::data::ability::mana::PlayerForManaNode& OwnedWorld::forManaNode() const { return *player; }

std::shared_ptr<vavuzav::common::data::save::CharacterSaveData> OwnedWorld::add(lang::Int id) {
  return vavuzav::common::data::save::PlayerSaveDataTools::addCharacterOrStack(
      *save, {id}, {1}, chr::CharacterBondTokenInfoTools::createAllUngettable(),
      vavuzav::common::time::AppTime::make(1000));
}

std::shared_ptr<vavuzav::common::data::save::CharacterSaveData> OwnedWorld::record(lang::Int id) const {
  return save->characters.at({id});
}

std::shared_ptr<chr::OwnedCharacterLogic> OwnedWorld::owned(lang::Int id) const {
  return player->getOwnedCharacter({id});
}

}  // namespace vztest
