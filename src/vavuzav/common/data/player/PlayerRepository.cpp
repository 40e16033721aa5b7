/*
 * Turns rows of the player master tables into a complete save record. The required tables are read
 * first, then characters, parties and items are filled in, and the account fields come last.
 * Characters go through PlayerSaveDataTools, with their experience worked back from the table
 * level and their mana nodes collected beforehand. Nothing is kept between calls except the asset
 * container, so the caller may change the returned record freely.
 */
#include "vavuzav/common/data/player/PlayerRepository.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/parameter/CharacterLevelLogic.hpp"
#include "vavuzav/common/data/degree/DegreeConstants.hpp"
#include "vavuzav/common/data/player/PlayerTables.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"

namespace vavuzav::common::data::player {

namespace {

using lang::Int;
using master::generated::CharacterId;

}  // namespace

std::shared_ptr<save::PlayerSaveData> PlayerRepository::getPlayerSaveData(Int playerId, time::AppTime now) const {
  const auto& a = *logicAssets_;
  // The required entries first, so that a missing one fails before
  // anything is built.
  const auto account = a.getMasterTable<PlayerTable>()->get_data().get(playerId);
  const auto parties = a.getMasterTable<PlayerPartyTable>()->get_data().get(playerId);
  const auto characters = a.getMasterTable<PlayerCharacterTable>()->get_data().get(playerId);
  // Items and mana nodes are optional: a player without rows there gets an empty item list or
  // characters with no learned nodes, where the three lookups above would throw.
  const auto items = a.getMasterTable<PlayerItemTable>()->get_data().getOption(playerId);
  const auto nodes = a.getMasterTable<PlayerCharacterManaNodeTable>()->get_data().getOption(playerId);
  const auto& characterRows = a.getMasterTable<character::CharacterTable>()->get_data();

  auto record = std::make_shared<save::PlayerSaveData>();
  for (const Int id : characters->rawKeys()) {
    std::vector<ability::mana::ManaNodeCompositeId> learned;
    // Two lookups deep: the player may have no node table at all, or have one that lacks this
    // character. Either way learned stays empty.
    if (nodes.isSome()) {
      if (const auto groups = nodes.get()->getOption(id); groups.isSome()) {
        for (const auto& group : groups.get()->toArray()) {
          for (const auto& row : *group) learned.push_back(row.mana_node_multiplied_id);
        }
      }
    }
    // The level alone does not fix the experience, since the level steps depend on rarity.
    const Int rarity = characterRows.get(id)->rarity;
    const Int exp = character::parameter::CharacterLevelLogic(rarity, logicAssets_)
                        .getLowestExperienceByLevel(characters->get(id)->character_level);
    save::PlayerSaveDataTools::addCharacterWithMultiManaBoardParam(
        *record, CharacterId{id}, {1}, character::CharacterBondTokenInfoTools::createAllUngettable(),
        std::move(learned), {0}, {exp}, lang::None, {0}, now);
  }
  for (const auto& row : *parties) {
    // The first main character is always wrapped in Some, so every party built here has a leader;
    // the other slots pass on what the row holds. Row order becomes party order.
    record->parties.push_back(save::PlayerSaveDataTools::createParty(
        lang::Some(row.main_character_id_1), row.main_character_id_2, row.main_character_id_3,
        row.unison_character_id_1, row.unison_character_id_2, row.unison_character_id_3, false));
  }
  if (items.isSome()) {
    for (const Int id : items.get()->rawKeys()) record->items[{id}] = items.get()->get(id)->number;
  }

  auto& u = record->userInfo;
  // Milliseconds to whole seconds, rounded up: 1500 ms becomes 2.
  const time::UnixTime seconds{std::ceil(time::AppTime::getTime(now) / 1000)};
  u.vmoney = {account->vmoney};
  u.free_vmoney = {account->free_vmoney};
  u.paid_mana = {account->paid_mana};
  u.free_mana = {account->free_mana};
  u.rank_point = {account->rp};
  u.name = account->name;
  u.comment = account->comment;
  // A fixed start value, not read from the account row.
  u.stamina = {10};
  u.stamina_heal_time = seconds;
  u.pooled_exp_gain_time = seconds;
  u.current_party = {1};
  u.roleKind = PlayerRoleKind::GeneralPlayer;
  u.degree_id = degree::DegreeConstants::INITITIAL_DEGREE_ID;
  record->viewerId = ViewerIdTools::make(ViewerIdTools::DUMMY_NUMBER);
  return record;
}

}  // namespace vavuzav::common::data::player
