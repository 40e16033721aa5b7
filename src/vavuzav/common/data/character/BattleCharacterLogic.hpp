#pragma once
// One copy of a character as it takes part in a party: the master character
// with the progress of that copy (experience, evolution level, learned mana
// nodes, learned episode nodes, ability soul, over-limit step), an optional
// unison partner and an optional equipment. It answers what the battle and
// the party screens ask of a member: level, HP and attack, action skills,
// power flip, abilities at their powers, leader ability, the rules it takes
// into a battle, and how far its mana boards are opened.
//
// Built from a party member's record and held by a shared pointer (make it
// with std::make_shared): the node logics it hands out keep it alive. It
// keeps no caches of its own: every query builds its node, ability and
// skill objects anew. The fields are public: the owned character rewrites
// the six taken from the record, the squad member and the ability texts
// read the partner. Abilities are numbered 1 to 3 (own slots), 1001 to 1003
// (the partner's, lent), 31 (ability soul) and 41 (equipment); a rule's
// origin is its holder's number x 1000 + its index, the leader ability's
// 21000 + index and only for the member in main slot 0.
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/ability/AbilitySoulId.hpp"
#include "vavuzav/common/data/ability/BattleAbilityListTools.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/ComparableAbility.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardOpenRequiredCondition.hpp"
#include "vavuzav/common/data/ability/instant/InitialAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/mana/OwnedManaNodeLogic.hpp"
#include "vavuzav/common/data/character/EquipmentPlusValueKind.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/common/data/character/BattleCharacterPeek.hpp"
#include "vavuzav/common/data/character/CharacterFaceImageKind.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/image/FullShotImageAttribute.hpp"
#include "vavuzav/common/data/party/BattleCharacterData.hpp"
#include "vavuzav/common/data/character/EquipmentForCharacter.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"
#include "vavuzav/common/data/skill/PowerFlipLogic.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::common::data::character {


using OwnedManaNodes = std::vector<std::shared_ptr<const ability::mana::OwnedManaNodeLogic>>;

class BattleCharacterLogic : public GeneralCharacterLogic,
                             public virtual BattleCharacterPeek,
                             public ability::BattleCharacterForAbility {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.BattleCharacterLogic";
  using QuestRangeTest = ability::BattleAbilityListTools::QuestRangeTest;

  // Builds the master character of the record's id (8013 without row) and
  // takes the record's values as they are; nothing is validated.
  BattleCharacterLogic(const party::BattleCharacterData& record,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                       std::shared_ptr<const BattleCharacterLogic> unisonCharacter = nullptr,
                       std::shared_ptr<const EquipmentForCharacter> equipment = nullptr);

  // The member's record from the current fields.
  party::BattleCharacterData getBattleCharacter() const;

  // Level and stats; no level cap is applied to the level.
  lang::Int get_level() const override { return getLevelByExperience(experience); }
  lang::Int get_baseHp() const { return getBaseHp(get_level(), overLimitStep); }
  lang::Int get_baseAtk() const { return getBaseAtk(get_level(), overLimitStep); }
  lang::Int get_hpAdditionByEvolutionary() const {
    return getPlusValueByEvolution(evolutionLevel, EvolutionPlusValueKind::Hp);
  }
  lang::Int get_atkAdditionByEvolutionary() const {
    return getPlusValueByEvolution(evolutionLevel, EvolutionPlusValueKind::Attack);
  }
  // 0 without equipment.
  lang::Int getPlusValueByEquipment(EquipmentPlusValueKind kind) const;
  // Base + evolution + equipment + a quarter of the partner's own value
  // (tolerantly cut), wrapping in 32 bits; the evolutionary values leave
  // out the equipment of both.
  lang::Int get_hp() const override;
  lang::Int get_atk() const override;
  lang::Int get_evolutionaryHp() const;
  lang::Int get_evolutionaryAtk() const;

  // Action skills: level and evolution are 1 + the learned nodes of their
  // kind; the partner's own skill joins when its row is unisonable.
  lang::Int get_actionSkillLevel() const;
  lang::Int get_actionSkillEvolution() const;
  skill::ActionSkillReference getSelfActionSkillReference() const;
  std::shared_ptr<const data::skill::ActionSkillLogic> getSelfActionSkill() const;
  std::string getSelfActionSkillName() const;
  std::vector<std::shared_ptr<const data::skill::ActionSkillLogic>> getActionSkills() const override;
  std::vector<skill::ActionSkillReference> getActionSkillReferences() const;
  std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>> getUniqueCharacterAction() const;
  // The mean of the skills' weights, not rounded.
  double get_skillWeight() const;
  std::shared_ptr<const data::skill::PowerFlipLogic> getPowerFlipAction() const;

  // Learned mana nodes.
  const std::vector<ability::mana::ManaNodeCompositeId>& get_learnedAbilities() const override { return abilities; }
  bool hasLearnedManaNode(ability::mana::ManaNodeCompositeId id) const;
  std::shared_ptr<const ability::mana::OwnedManaNodeLogic> getOwnedManaNodeLogic(
      ability::mana::ManaNodeCompositeId id) const;
  OwnedManaNodes getLearnedManaNodes() const;

  // Abilities.
  lang::Int getAbilityPowerAt(lang::Int slot) const;
  // Null at power 0 or for a slot without ability.
  std::shared_ptr<const ability::AbilityLogic> getSelfAbilityAt(lang::Int slot) const;
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getSelfAbilitySlots(bool unisonNumbering) const;
  // The own three slots, then (with a partner) its three, each lent one
  // only when unisonable; null where absent.
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getOpitionAbilitiesWithoutAbilitySoul() const;
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getAbilitiesWithoutAbilitySoul() const;
  // Null without a soul in the slot.
  std::shared_ptr<const ability::AbilitySoulAbilityLogic> getAbilitySoulAbility() const override;
  // The holder order: present slot abilities, the soul, the equipment.
  // Each holder of the member's abilities: the slot abilities (own, then
  // lent), the ability soul's, the equipment's.
  std::vector<std::shared_ptr<const ability::ComparableAbility>> getAbilities() const override;
  std::vector<std::shared_ptr<const ability::BattleAbilityPeek>> getBattleAbilities() const;
  void iterAbilities(const std::function<void(const ability::ComparableAbility&)>& f) const;
  // Slot -> the ability shown there: learned at the learned nodes' power,
  // or at power 1 of the slot's first node on the boards.
  std::map<lang::Int, lang::Option<IndexedAbility>> getSelfIndexedAbilities() const override;

  // Leader ability at the evolution level; null without one.
  std::shared_ptr<const ability::LeaderAbilityLogic> getLeaderAbility() const {
    return getLeaderAbilityWithEvolutionLevel(evolutionLevel);
  }
  std::string getLeaderAbilityName() const override;
  std::string getLeaderAbilityDescription(bool newline) const override;

  // The rules this member at main slot memberIndex (0 the leader) takes into
  // a battle of the quest.
  ability::BattleAbilitySource getAvailableAbilities(const ability::BattlePartyForAbility& party,
                                                     lang::Int memberIndex,
                                                     const quest::id::QuestIdGroupKind& quest) const override;
  ability::BattleAbilitySource getAvailableAbilitiesWithCond(const ability::BattlePartyForAbility& party,
                                                             lang::Int memberIndex, const QuestRangeTest& accept) const;
  static bool containsQuestReverse(const quest::id::QuestIdGroupKind& quest,
                                   const lang::Option<quest::id::QuestRangeReferenceIdKind>& range);
  lang::Int getInstantAbiltyCountWithoutLimit(const ability::instant::InitialAbilityTriggerKind& kind,
                                              const ability::BattlePartyForAbility& party, lang::Int memberIndex) const;
  lang::Int getInstantAbiltyCount(const ability::instant::InitialAbilityTriggerKind& kind,
                                  const ability::BattlePartyForAbility& party, lang::Int memberIndex) const;

  // Character groups: the character's own attributes; the partner is not
  // tested and adds nothing.
  std::string get_stringId() const override { return CharacterBaseImpl::get_stringId(); }
  bool matchCharacterGroup(const ability::OrCharacterGroup& groups) const override;
  void getVariety(std::set<std::string>& ids, ability::instant::PartyCharacterVarietyKind kind) const override;
  std::shared_ptr<const ability::BattleCharacterForAbility> get_unisonCharacter() const override {
    return unisonCharacter;
  }

  // The partner's own values; empty or None without a partner.
  std::shared_ptr<const BattleCharacterLogic> getUnisonCharacter() const override { return unisonCharacter; }
  std::vector<general::ElementKind> getUnisonElements() const;
  std::vector<master::generated::RaceId> getUnisonRaces() const;
  lang::Option<ability::GenderKind> getUnisonGender() const;
  lang::Option<ability::SpecialityType> getUnisonSpecialityType() const;
  std::vector<master::generated::CharacterTagId> getUnisonCharacterTags() const;
  std::shared_ptr<const ability::AbilitySoulAbilityLogic> getUnisonAbilitySoulAbility() const;

  // Mana-board progress. A board without nodes counts as learned; one the
  // character lacks does not.
  bool hasLearnedAllManaNodeOfManaBoard(ability::mana::ManaBoardIndex board) const;
  bool hasLearnedAllManaNodeOfFirstManaBoard() const { return hasLearnedAllManaNodeOfManaBoard({1}); }
  bool hasLearnedAllManaNode() const;
  // The stored episode count is taken as it is.
  lang::Int get_numLearnedManaNodesExceptEpisode() const;
  OwnedManaNodes getOwnedManaNodes(const std::vector<ability::mana::ManaNodeCompositeId>& ids) const;
  std::shared_ptr<const ability::mana::OwnedManaNodeLogic> getManaNode(ability::mana::ManaNodeCompositeId id) const {
    return getOwnedManaNodeLogic(id);
  }
  // Every node of every board, each bound to this member.
  OwnedManaNodes getManaNodes() const;
  // What still stands between the member and the board, in the order level,
  // previous board, over-limit step; nothing for board 1 (or below). A
  // missing condition row fails (8601).
  std::vector<ability::mana::ManaBoardOpenRequiredCondition> getRequiredConditionsToOpenManaBoard(
      ability::mana::ManaBoardIndex board) const;
  // The highest board the member may open; at least 1, and missing rows
  // stop the chain instead of failing.
  lang::Int getMaxOpenableManaBoard() const;

  // --- Images at the member's evolution level and its battle asset
  // listings (BattleCharacterLogicAssets.cpp). ---
  std::string getSkillCutinImagePath() const override;
  std::string getSkillChainImagePath() const;
  std::string getPartyMainImagePath() const override;
  std::string getPartyUnisonImagePath() const override;
  std::string getMemberStatusImagePath() const;
  std::string getLevelUpCardImagePath() const override;
  std::string getControlBoardImagePath() const;
  std::string getFaceImagePath(CharacterFaceImageKind kind) const override;
  image::FullShotImagePathWithAttribute getFullShotImagePathWithAttribute() const override;
  // The full shot and placement of evolution level 0, whatever the member's.
  image::FullShotImagePathWithAttribute getFullShotImagePathWithAttributeWithoutEvolution() const;
  // The leading listing, in this order: the pixel-art animation; the
  // skill-chain image (cut-ins shown) and the member status image (status
  // shown); for the owner Me the control board and the large square face
  // (when shown) and the cut-in at "100" x 1; the own action skill, the
  // partner's where it is lent; for Me the partner's cut-in at "060" x 0.6
  // (lent or not); the battle voices' file list (sound played and assets
  // fetched on demand); the one- or two-skill cut-in layout of the owner
  // and the three cut-in timelines (cut-ins shown); the leader ability's
  // rules for the first slot only; the rules of every ability in holder
  // order.
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, BattleCharacterOwner owner,
                             const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                             bool isLeaderSlot, bool usesIntermediateDownload) const override;
  // The voices, when sound is played: for Me the skill, skill-ready and
  // power-flip voices; then, for either owner, the out-hole, battle-start
  // and victory voices. The leader flag is not read.
  void resolveFollowingPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, BattleCharacterOwner owner,
                                      const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                      bool isLeaderSlot) const override;
  // --- End of the images and asset listings. ---

  std::shared_ptr<const BattleCharacterLogic> unisonCharacter;
  std::shared_ptr<const EquipmentForCharacter> equipment;
  // The learned mana node ids (episode nodes included), in learning order.
  std::vector<ability::mana::ManaNodeCompositeId> abilities;
  lang::Int evolutionLevel = 0;
  lang::Int experience = 0;
  lang::Int learnedEpisodeNodeCount = 0;
  lang::Option<ability::AbilitySoulId> abilitySoulSlot;
  lang::Int overLimitStep = 0;

 protected:
  std::shared_ptr<const BattleCharacterLogic> self() const;
};

}  // namespace vavuzav::common::data::character
