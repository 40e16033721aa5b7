#pragma once
// The player as the character rules see it, over the save records of
// PlayerSaveRecords: mana, items, parties, and a new owned character over
// the live record for every request. Stands in for the player model until
// that is built; the character rules reach it only through
// PlayerForCharacter, the quest rules through PlayerPeek. Make it with
// std::make_shared.
#include <map>
#include <memory>
#include <vector>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/PlayerForCharacter.hpp"
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/player/PlayerSaveRecords.hpp"

namespace vavuzav::common::data::player {

class PlayerLogic final : public character::PlayerForCharacter,
                          public PlayerPeek,
                          public std::enable_shared_from_this<PlayerLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerLogic";

  // The two level corrections of the configuration, handed to every
  // repository.
  PlayerLogic(std::shared_ptr<PlayerSaveRecords> saveData,
              std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
              lang::Int levelCorrectionValueByRecommendedElement = 0,
              lang::Int levelCorrectionValueForModerateLevelComparison = 0);

  // Paid and free mana, wrapping.
  lang::Int get_mana() const override { return lang::wrapAdd(saveData->paidMana, saveData->freeMana); }
  lang::Int getItemNumber(master::generated::ItemId item) const override;
  const std::map<lang::Int, lang::Int>& getOwnedItems() const override { return saveData->items; }
  std::vector<std::vector<lang::Option<master::generated::CharacterId>>> getPartiesCharacterIds() const override;
  std::vector<master::generated::CharacterId> getOwnedCharacterIds() const override;
  std::shared_ptr<character::OwnedCharacterLogic> getOwnedCharacter(master::generated::CharacterId id) const override;
  // Every owned character, ids ascending, each new.
  std::map<lang::Int, std::shared_ptr<character::OwnedCharacterLogic>> getOwnedCharacters() const;
  std::shared_ptr<character::repository::OwnedCharacterRepository> getCharacterRepository() const;

  const std::shared_ptr<PlayerSaveRecords> saveData;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  lang::Int byElement_;
  lang::Int forModerate_;
};

}  // namespace vavuzav::common::data::player
