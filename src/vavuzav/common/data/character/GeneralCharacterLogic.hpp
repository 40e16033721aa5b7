#pragma once
// A playable character as master data describes it, independent of any
// player: names and texts, classification, level caps and experience, stats
// at any level and over-limit step, images, and its mana boards: which
// boards and nodes it has, the power of its three abilities, its leader
// ability and its action skill, at their maximum ("max": every node of
// every board learned, at the highest evolution level and over-limit step).
//
// Built over the character's row (8013 when the character table has none;
// the text row is looked up before that test, so a missing text row fails
// there with 8601) and held by a shared pointer: the mana nodes it hands
// out keep it alive, the ones it keeps do not. The node list and the max abilities are built on first use and
// kept; while a node count runs the character lends its parts of the node
// and board tables to the nodes, and takes them back however the count
// ends.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityLogic.hpp"
#include "vavuzav/common/data/ability/mana/GeneralManaNodeLogic.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCharacter.hpp"
#include "vavuzav/common/data/character/CharacterBaseImpl.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/character/ManaNodePlusValueKind.hpp"
#include "vavuzav/common/data/character/image/FullShotImageAttribute.hpp"
#include "vavuzav/common/data/character/parameter/CharacterBaseStatusLogic.hpp"
#include "vavuzav/common/data/character/parameter/CharacterEvolutionStatusLogic.hpp"
#include "vavuzav/common/data/character/parameter/CharacterLevelLogic.hpp"
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::common::data::character {

namespace speech {
class CharacterShortVoiceLogic;
class CharacterSpeechRepository;
}  // namespace speech

using ManaNodes = std::vector<std::shared_ptr<const ability::mana::GeneralManaNodeLogic>>;

// One slot of the abilities shown per slot: the ability, and whether the
// level cap reaches the slot's first node (else only that node counts).
struct IndexedAbility {
  std::shared_ptr<const ability::AbilityLogic> ability;
  bool learned = false;
};

class GeneralCharacterLogic : public CharacterBaseImpl,
                              public virtual GeneralCharacterPeek,
                              public ability::mana::GeneralCharacterForManaNode,
                              public std::enable_shared_from_this<GeneralCharacterLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.GeneralCharacterLogic";

  GeneralCharacterLogic(lang::Int characterId, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // Identity, texts and classification.
  master::generated::CharacterId get_id() const override { return {id}; }
  lang::Int get_rarity() const override { return CharacterBaseImpl::get_rarity(); }
  std::string get_name() const override { return textValues->name; }
  const lang::Option<std::string>& get_nickname() const override { return textValues->nickname; }
  std::string get_description() const override;
  const lang::Option<std::string>& get_voiceActor() const override { return textValues->voice_actor; }
  lang::Int get_obtainSource() const override { return values->obtain_source; }
  const lang::Option<master::generated::CharacterId>& get_identityCharacterId() const override {
    return values->identity_character_id;
  }
  lang::Int get_maxEvolutionLevel() const { return values->max_evolution_level; }
  std::vector<parameter::RaceLogic> getRaces() const;
  lang::Int getGainingExperienceByConversion() const;
  bool canPlaySpecialAnimation() const override { return get_rarity() >= 4; }

  // The view's share of the common base.
  std::string get_stringId() const override { return CharacterBaseImpl::get_stringId(); }
  const std::vector<master::generated::RaceId>& get_races() const override { return CharacterBaseImpl::get_races(); }
  ability::GenderKind get_gender() const override { return CharacterBaseImpl::get_gender(); }
  general::ElementKind get_element() const override { return CharacterBaseImpl::get_element(); }
  const std::vector<master::generated::CharacterTagId>& get_characterTags() const override {
    return CharacterBaseImpl::get_characterTags();
  }
  std::string getSpriteSheet() const override { return CharacterBaseImpl::getSpriteSheet(); }
  std::string getSpecialSpriteSheet() const override { return CharacterBaseImpl::getSpecialSpriteSheet(); }
  std::string getPixelArtAnimationPath() const override { return CharacterBaseImpl::getPixelArtAnimationPath(); }
  std::string getSpecialPixelArtAnimationPath() const override {
    return CharacterBaseImpl::getSpecialPixelArtAnimationPath();
  }
  std::string getDotTimelinePath() const override { return CharacterBaseImpl::getDotTimelinePath(); }
  std::string getDotImageListPath() const override { return CharacterBaseImpl::getDotImageListPath(); }
  std::string getEpisodeBannerImagePath() const override { return CharacterBaseImpl::getEpisodeBannerImagePath(); }
  std::string getSkillCutinImagePathOfEvolutionLevel(lang::Int level) const override {
    return CharacterBaseImpl::getSkillCutinImagePathOfEvolutionLevel(level);
  }
  std::string getPartyUnisonImagePathOfEvolutionLevel(lang::Int level) const override {
    return CharacterBaseImpl::getPartyUnisonImagePathOfEvolutionLevel(level);
  }
  std::string getPartyMainImagePathOfEvolutionLevel(lang::Int level) const override {
    return CharacterBaseImpl::getPartyMainImagePathOfEvolutionLevel(level);
  }
  std::string getMemberStatusImagePathOfEvolutionLevel(lang::Int level) const override {
    return CharacterBaseImpl::getMemberStatusImagePathOfEvolutionLevel(level);
  }
  std::string getLevelUpCardImagePathOfEvolutionLevel(lang::Int level) const override {
    return CharacterBaseImpl::getLevelUpCardImagePathOfEvolutionLevel(level);
  }
  std::string getControlBoardImagePathOfEvolutionLevel(lang::Int level) const override {
    return CharacterBaseImpl::getControlBoardImagePathOfEvolutionLevel(level);
  }
  std::string getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind kind, lang::Int level) const override {
    return CharacterBaseImpl::getFaceImagePathOfEvolutionLevel(kind, level);
  }

  // Levels and experience.
  lang::Int get_baseLevelCap() const { return levelLogic.getLevelCap(0); }
  lang::Int get_maxOverLimitStep() const { return levelLogic.getMaxOverLimitStep(); }
  lang::Int get_maxLevelCap() const { return levelLogic.getLevelCap(get_maxOverLimitStep()); }
  lang::Int getLevelCap(lang::Int overLimitStep) const { return levelLogic.getLevelCap(overLimitStep); }
  lang::Int get_originLevelCapExperience() const;
  lang::Int get_maxExperience() const;
  std::vector<lang::Int> getLevelThresholds() const { return levelLogic.getThresholds(); }
  lang::Int getLevelByExperience(lang::Int experience) const override { return levelLogic.getLevelByExperience(experience); }
  double getHpUpByOverLimit(lang::Int step) const { return levelLogic.getHpUpByOverLimit(step); }
  double getAtkUpByOverLimit(lang::Int step) const { return levelLogic.getAtkUpByOverLimit(step); }
  // The first over-limit step, from 0 up to the rarity's highest, whose
  // level cap reaches the level: 2275 for a step outside 0..12, 2276 when
  // even the highest step falls short.
  lang::Int getOverLimitStepByLevel(lang::Int level) const override;

  // Stats: the ceiling of the base value x (1 + bonus / 100), no tolerance.
  lang::Int getBaseHp(lang::Int level, lang::Int overLimitStep) const;
  lang::Int getBaseAtk(lang::Int level, lang::Int overLimitStep) const;
  lang::Int getPlusValueByEvolution(lang::Int evolutionLevel, EvolutionPlusValueKind kind) const {
    return evolutionStatusLogic.getPlusValue(evolutionLevel, kind);
  }
  lang::Int get_maxHp() const override;
  lang::Int get_maxHpExceptOverLimit() const override;
  lang::Int get_maxAtk() const override;
  lang::Int get_maxAtkExceptOverLimit() const override;

  // Voices and images.
  bool voiceExists() const { return textValues->voice_actor.isSome(); }
  std::string resolveVoicePath(const std::string& name) const;
  // A new short-voice logic, and a new speech repository judging home
  // lines at the given evolution level, each for this character's id.
  std::shared_ptr<speech::CharacterShortVoiceLogic> getShortVoice() const;
  std::shared_ptr<speech::CharacterSpeechRepository> getSpeechRepositoryOfEvolutionLevel(lang::Int evolutionLevel) const;
  const lang::Option<std::string>& get_uniquePedestalImage() const { return values->pedestal_image; }
  lang::Option<std::string> get_uniqueHalfPedestalImage() const;
  // The own pedestal, else the common one of the element and rarity.
  std::string getPedestalImagePath() const override;
  std::string getHalfPedestalImagePath() const override;
  std::string getFullShotImagePathOfEvolutionLevel(lang::Int level) const override;
  // None when the character or the level has no attribute row.
  lang::Option<std::shared_ptr<const FullShotImageAttributeValues>> getImageAttributeValuesOfEvolutionLevel(
      lang::Int level) const;
  // The full-shot path of a level with its placement (the defaults when the
  // level has no attribute row).
  image::FullShotImagePathWithAttribute getFullShotImagePathWithAttributeOfEvolutionLevel(lang::Int level) const override;
  // The colour bounds of the full-shot image of a level (8601 without row),
  // as stored, and moved by minus the pivot, then scaled as the image is.
  geom::Rectangle getRawFullShotColorBounds(lang::Int level) const;
  geom::Rectangle getFullShotColorBounds(lang::Int level) const override;

  // Mana boards and nodes.
  std::vector<ability::mana::ManaBoardIndex> getManaBoardIndexes() const override;
  std::vector<ability::mana::ManaNodeCompositeId> getManaNodeIdsOfManaBoard(ability::mana::ManaBoardIndex board) const;
  std::vector<ability::mana::ManaNodeCompositeId> getManaNodeIds() const override;
  bool existsManaBoard(ability::mana::ManaBoardIndex board) const;
  // Every node of getManaNodeIds(), built once; each keeps the character
  // alive.
  ManaNodes getMaxManaNodes() const;
  lang::Int getPlusValueByManaNodes(const ManaNodes& nodes, const ManaNodePlusValueKind& kind) const;
  ability::mana::ManaNodeCharacterPart manaNodeMasterTable() const override { return manaNodeMasterTable_; }
  ability::mana::ManaBoardCharacterPart manaBoardMasterTable() const override { return manaBoardMasterTable_; }

  // Abilities. Slots are 1 to 3; any other slot has no ability id.
  std::vector<lang::Option<ability::AbilityId>> getAbilityIds() const;
  lang::Int getMaxAbilityPowerAt(lang::Int slot) const;
  std::shared_ptr<const ability::AbilityLogic> getAbilityWithPowerAt(lang::Int slot, lang::Int power) const override;
  // The slot's ability at the power counted over the nodes (2306 for a slot
  // without ability id).
  std::shared_ptr<const ability::AbilityLogic> getAbilityLogicAtSlotIndex(const ManaNodes& nodes, lang::Int slot) const;
  // Slots 1 to 3, null where the slot has no id or the power is 0;
  // numbered 1000 + slot for a unison partner.
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getSelfAbilitySlot(const ManaNodes& nodes,
                                                                               bool unison) const;
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getMaxAbilities() const override;
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getMaxFlattenAbilities() const override;
  std::map<lang::Int, lang::Option<IndexedAbility>> getMaxIndexedAbilities(bool useBaseLevelCap) const;
  lang::Int getEvolutionLevelForLearnedAbilities(const std::vector<ability::mana::ManaNodeCompositeId>& learned) const;
  bool isAbilitiesEvolution(lang::Int evolutionLevel,
                            const std::vector<ability::mana::ManaNodeCompositeId>& learned) const;

  // Leader ability and action skill.
  std::shared_ptr<const ability::LeaderAbilityLogic> getLeaderAbilityWithEvolutionLevel(lang::Int evolutionLevel) const;
  std::shared_ptr<const ability::LeaderAbilityLogic> getMaxLeaderAbility() const override;
  lang::Int getActionSkillLevel(const ManaNodes& nodes) const;
  // The evolution level does not change the result.
  lang::Int getActionSkillEvolution(const ManaNodes& nodes, lang::Int evolutionLevel) const;
  lang::Int get_maxActionSkillLevel() const;
  lang::Int get_maxActionSkillEvolution() const;
  std::shared_ptr<const data::skill::ActionSkillLogic> getMaxActionSkill() const override;
  std::string getMaxActionSkillName() const override;

  const lang::Int id;
  const std::shared_ptr<const CharacterValues> values;
  const std::shared_ptr<const CharacterTextValues> textValues;
  const std::string powerFlipActionId;
  const std::shared_ptr<FullShotImageAttributeTable> imageAttributeData;
  const parameter::CharacterBaseStatusLogic baseStatusLogic;
  const parameter::CharacterEvolutionStatusLogic evolutionStatusLogic;
  const parameter::CharacterLevelLogic levelLogic;

 private:
  struct Rows {
    std::shared_ptr<const CharacterValues> values;
    std::shared_ptr<const CharacterTextValues> textValues;
  };
  static Rows readRows(lang::Int characterId, const master::runtime::ILogicAssetContainer& assets);
  GeneralCharacterLogic(Rows rows, lang::Int characterId,
                        const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets);

  const ManaNodes& maxManaNodes() const;
  lang::Option<ability::AbilityId> abilityIdAt(lang::Int slot) const;
  ability::AbilityPowerValue abilityPower(const ManaNodes& nodes, lang::Int slot) const;

  mutable std::optional<ManaNodes> maxManaNodes_;
  mutable std::optional<std::vector<std::shared_ptr<const ability::AbilityLogic>>> maxAbilities_;
  mutable ability::mana::ManaNodeCharacterPart manaNodeMasterTable_;
  mutable ability::mana::ManaBoardCharacterPart manaBoardMasterTable_;
};

}  // namespace vavuzav::common::data::character
