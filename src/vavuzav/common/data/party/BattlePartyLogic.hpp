#pragma once
// A battle party record seen as its members: every question builds new
// character instances from the record, each main member with its slot's
// unison partner (built alone) and equipment when asked for the united
// member, alone otherwise. The party make-up counts of the battle rules
// run over its six characters taken alone (main slots, then unison slots).
// A slot the record's lists do not reach is empty.
#include <functional>
#include <memory>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/party/BattleEquipmentData.hpp"
#include "vavuzav/common/data/party/BattleEquipmentLogic.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"

namespace vavuzav::common::data::party {

class BattlePartyLogic final : public ability::BattlePartyForAbility {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.BattlePartyLogic";
  // The equipment model's logic of an equipment record.
  using EquipmentMaker = std::function<std::shared_ptr<const BattleEquipmentLogic>(const BattleEquipmentData&)>;

  // Without a maker no member carries equipment.
  BattlePartyLogic(BattleParty record, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                   EquipmentMaker makeEquipment = {});

  Characters get_allCharacters() const override;
  // The character of a main or unison slot (0 to 2), alone; null when empty.
  std::shared_ptr<const character::BattleCharacterLogic> getMainCharacter(lang::Int slot) const;
  std::shared_ptr<const character::BattleCharacterLogic> getUnisonCharacter(lang::Int slot) const;
  // The main slot's character with its partner and equipment; null when empty.
  std::shared_ptr<const character::BattleCharacterLogic> getUnitedCharacter(lang::Int slot) const;

  // --- The party's battle asset listings (BattlePartyLogicAssets.cpp). ---
  // Each occupied main slot's united member in slot order (slot 0 as the
  // leader's), then the leader's power flip (2330 when slot 0 is empty).
  void resolvePathCollection(asset::logic::IAssetPathCollectionBuilder& paths, character::BattleCharacterOwner owner,
                             const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                             bool usesIntermediateDownload) const;
  // Each occupied main slot's united member's following listing.
  void resolveFollowingPathCollection(asset::logic::IAssetPathCollectionBuilder& paths,
                                      character::BattleCharacterOwner owner,
                                      const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                      bool ignored) const;
  // --- End of the asset listings. ---

  const BattleParty record;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  EquipmentMaker makeEquipment_;
};

}  // namespace vavuzav::common::data::party
