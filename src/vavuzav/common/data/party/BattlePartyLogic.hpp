#pragma once
// A battle party record seen as its members: every question builds new
// character and equipment instances from the record, each main member with
// its slot's unison partner (built alone) and equipment when asked for the
// united member, alone otherwise; a unison character or an equipment under
// an empty main slot belongs to no united member. The party make-up counts
// of the battle rules run over its six characters taken alone (main slots,
// then unison slots). A slot the record's lists do not reach is empty. The
// record is held and never changed.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/OpeningAbilityKind.hpp"
#include "vavuzav/common/data/battle/squadMember/CalculatedBattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/item/BattleEquipmentLogic.hpp"
#include "vavuzav/common/data/party/BattleEquipmentData.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/party/BattlePartyPeek.hpp"
#include "vavuzav/common/data/party/BattlePower.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::party {

class BattlePartyLogic final : public ability::BattlePartyForAbility, public BattlePartyPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.BattlePartyLogic";
  using Member = std::shared_ptr<const character::BattleCharacterLogic>;
  using Members = std::array<Member, 3>;
  using Equipment = std::shared_ptr<const item::BattleEquipmentLogic>;
  using OpeningRate = std::function<double(const ability::OpeningAbilityKind&)>;

  BattlePartyLogic(BattleParty record, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  Characters get_allCharacters() const override;
  // The character of a main or unison slot (0 to 2), alone; null when empty.
  Member getMainCharacter(lang::Int slot) const;
  Member getUnisonCharacter(lang::Int slot) const;
  Members get_mainCharacters() const;
  Members get_unisonCharacters() const;
  // The characters of main slots 0, 1 and 2, alone, built from their slot
  // only: the leader (ClientError 2330 "队长不能为空栏" when slot 0 is empty),
  // then the second and third (null when empty). The ability rules' forms
  // of the base answer the same characters as their view.
  Member get_leaderCharacter() const;
  Member get_secondCharacter() const { return getMainCharacter(1); }
  Member get_thirdCharacter() const { return getMainCharacter(2); }
  // The equipment of an equipment slot; null when empty. 2284 for a level
  // above the equipment's maximum.
  Equipment getBattleEquipment(lang::Int slot) const;
  std::array<Equipment, 3> getEquipments() const;
  // The main slot's character with its partner and equipment; null when
  // the main slot is empty (nothing else of the slot is built then).
  Member getUnitedCharacter(lang::Int slot) const;
  Members getUnitedBattleCharacterLogics() const;
  UnitedCharacterPeeks getUnitedCharacterPeeks() const override;
  // Each united member with the rules it carries in the quest (the leader
  // ability's for slot 0 only).
  // Three entries, None for an empty main slot.
  std::vector<lang::Option<battle::squadMember::CalculatedBattleCharacterLogic>> getUnitedCharacters(
      const quest::id::QuestIdGroupKind& quest) const;

  // 1 plus the rate of every opening rule the united members carry in the
  // quest, slot by slot (a member is asked with its own slot index, empty
  // slots before it counted).
  double getOpeningSkillRate(const OpeningRate& rate, const quest::id::QuestIdGroupKind& quest) const;
  // The opening rate of the ManaBoost rules.
  double getSkillManaRate(const quest::id::QuestIdGroupKind& quest) const {
    return getOpeningSkillRate(extractManaStrength, quest);
  }
  // ManaBoost's strength; 0 for the other kinds.
  static double extractManaStrength(const ability::OpeningAbilityKind& kind);

  // Every character entry and all three equipment entries are built first
  // (a faulty one fails here even under an empty main slot).
  BattlePower getBattlePower() const;

  // --- The party's battle asset listings (BattlePartyLogicAssets.cpp). ---
  // Each occupied main slot's united member in slot order (slot 0 as the
  // leader's), then the leader's power flip (2330 when slot 0 is empty).
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, character::BattleCharacterOwner owner,
                             const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                             bool usesIntermediateDownload) const;
  // Each occupied main slot's united member's following listing.
  void resolveFollowingPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths,
                                      character::BattleCharacterOwner owner,
                                      const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                      bool ignored) const;
  // --- End of the asset listings. ---

  const BattleParty record;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::party
