#pragma once
// A character the player owns, seen through its live save record: the
// party member built from that record (no equipment; the partner the
// creator passes), plus what only an owned character has: duplicates,
// protection, dates, entry count, the last opened mana board, bond tokens
// and their badge, experience to the next level and the cap of the current
// over-limit step, and whether a node, a token, a board or an over-limit
// step can be taken now with the player's mana and items.
//
// The record is shared with the player's save data: every write lands
// there at once, and the record reads always show its present value. Six
// values the member caches (experience, evolution level, over-limit step,
// learned nodes, episode count, ability soul) show the record as it was
// when this object was made or when one of its own caching writes ran;
// another object over the same record keeps its caches until
// applyCharacterSaveData runs on it. The learned-node list is replaced,
// never changed in place. Nothing validates a written value.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeGettingState.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"
#include "vavuzav/common/data/character/OverLimitState.hpp"
#include "vavuzav/common/data/character/OwnedCharacterPeek.hpp"
#include "vavuzav/common/data/character/PlayerForCharacter.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::character {

class OwnedOverLimitLogic;

class OwnedCharacterLogic : public BattleCharacterLogic, public virtual OwnedCharacterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.OwnedCharacterLogic";

  // Make it with std::make_shared (node logics keep it alive).
  OwnedCharacterLogic(std::shared_ptr<save::CharacterSaveData> record, std::shared_ptr<const PlayerForCharacter> player,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                      std::shared_ptr<const BattleCharacterLogic> unisonCharacter = nullptr);

  // Record reads.
  lang::Int get_stack() const override { return characterSaveData->stack.value; }
  bool hasStack() const { return get_stack() > 0; }
  lang::Int get_entryCount() const override { return characterSaveData->entry_count.value; }
  bool get_protection() const { return characterSaveData->protection; }
  time::AppTime get_useDate() const { return characterSaveData->use_date; }
  time::AppTime get_joinDate() const { return characterSaveData->join_date; }
  lang::Int get_openedManaBoardIndex() const { return characterSaveData->mana_board_index.value; }
  const BondTokenList& get_bondTokenList() const { return characterSaveData->bond_token_list; }
  lang::Int getLearnedEpisodeNodeCount() const override { return learnedEpisodeNodeCount; }

  // Level and experience (caps compared as cap <= level).
  lang::Int get_currentLevelCap() const { return getLevelCap(overLimitStep); }
  lang::Int get_currentMaxExperience() const;
  bool isBaseLevelCap() const { return get_baseLevelCap() <= get_level(); }
  bool isCurrentLevelCap() const { return get_currentLevelCap() <= get_level(); }
  bool isMaxLevelCap() const { return get_maxLevelCap() <= get_level(); }
  bool isCurrentMaxExperience() const { return experience >= get_currentMaxExperience(); }
  // None at the current level cap, else the total experience of the next
  // level.
  lang::Option<lang::Int> getTotalExperienceToNextLevel() const;
  lang::Option<lang::Int> getExperienceToNextLevel() const;
  // 1 at the current level cap.
  double getRatioOfExperienceToNextLevel() const;
  // The part of experience + gained above the current maximum, times the
  // rate, rounded up; 0 when nothing overflows.
  lang::Int convertPooledExperienceFromOverflowed(lang::Int gained, double rate) const;

  // Mana nodes and boards: whether one of the nodes can be learned now (not
  // learned, parent learned, enough mana, level and items).
  bool existsGettableManaNode(const std::vector<ability::mana::ManaNodeCompositeId>& ids) const;
  bool hasGettableManaNode() const { return existsGettableManaNode(getManaNodeIds()); }
  bool hasGettableManaNodeForManaBoard(ability::mana::ManaBoardIndex board) const {
    return existsGettableManaNode(getManaNodeIdsOfManaBoard(board));
  }
  // The nodes in order against one budget: each node's mana and items are
  // taken from a copy of the player's whatever its state; with chain set a
  // node counts as learned for the nodes after it.
  ability::mana::ManaNodeGettingState getManaNodeGettingStateByIds(
      const std::vector<ability::mana::ManaNodeCompositeId>& ids, bool chain) const;
  lang::Int getLearningManaNodeTotalManaByIds(const std::vector<ability::mana::ManaNodeCompositeId>& ids) const;
  // The unlearned ancestors, root side first, then the target.
  std::vector<ability::mana::ManaNodeCompositeId> findNodeIdsFromLearnedNodeTo(
      ability::mana::ManaNodeCompositeId target) const;
  bool existsOpenableManaBoard() const { return get_openedManaBoardIndex() < getMaxOpenableManaBoard(); }
  // A detached copy over a fresh record with the nodes appended, evolved by
  // one when the nodes imply it (2027 for a level below 0); the save data
  // is not touched.
  std::shared_ptr<OwnedCharacterLogic> getNodesAcquiredCharacter(
      const std::vector<ability::mana::ManaNodeCompositeId>& ids) const;

  // Bond tokens.
  bool isGettableBondToken(lang::Int board) const {
    return CharacterBondTokenInfoTools::getStatus(get_bondTokenList(), board) == 1;
  }
  bool existsGettableBondTokenOrManaNode() const {
    return CharacterBondTokenInfoTools::isGettable(get_bondTokenList()) || hasGettableManaNode();
  }
  CrownBadgeKind getCrownBadgeKind() const { return CharacterBondTokenInfoTools::getCrownBadgeKind(get_bondTokenList()); }

  // Other questions.
  // The speech repository at the character's current evolution level.
  std::shared_ptr<speech::CharacterSpeechRepository> getSpeechRepository() const;
  // In a main or a unison slot of any normal party.
  bool isParticipatingInSomeParty() const;
  bool isConversionToExpForbidden() const { return get_obtainSource() == 1; }
  // HP + 5 x attack, wrapping.
  lang::Int get_recommendedPartyValue() const { return lang::wrapAdd(get_hp(), lang::wrapMul(5, get_atk())); }

  // Over-limit: a step is paid by a duplicate before any crystal.
  std::shared_ptr<OwnedOverLimitLogic> getOwnedOverLimitLogic() const;
  OverLimitState getOverLimitState(const std::vector<item::OwnedItemLogic>& ownedItems) const;
  bool canOverLimit(const std::vector<item::OwnedItemLogic>& ownedItems) const;
  std::vector<master::generated::ItemId> getAwakingCrystalToOverLimit() const;
  // The steps left to the maximum, never below 0.
  lang::Int getRestOverLimitStep() const {
    const lang::Int max = get_maxOverLimitStep();
    return overLimitStep >= max ? 0 : std::max<lang::Int>(0, lang::wrapSub(max, overLimitStep));
  }
  lang::Int getPossibleOverLimitCountByStack() const;
  lang::Int getPossibleOverLimitCountByItem(const ability::mana::PlayerForManaNode& player,
                                            master::generated::ItemId item) const;

  // Writes to the record only.
  void applyStack(CharacterStack stack) { characterSaveData->stack = stack; }
  void applyEntryCount(CharacterEntryCount count) { characterSaveData->entry_count = count; }
  void applyProtection(bool protection) { characterSaveData->protection = protection; }
  void applyUseDate(time::AppTime t) { characterSaveData->use_date = t; }
  void applyJoinDate(time::AppTime t) { characterSaveData->join_date = t; }
  void applyOpenedManaBoardIndex(ability::mana::ManaBoardIndex board) { characterSaveData->mana_board_index = board; }
  void applyBondTokenList(BondTokenList list) { characterSaveData->bond_token_list = std::move(list); }
  // Writes to the record and this object's cache; None changes nothing.
  void applyExperience(const lang::Option<CharacterExperience>& experience);
  void applyEvolutionLevel(CharacterEvolutionLevel level);
  void applyOverLimitStep(OverLimitStep step);
  // The record's list becomes its ids followed by the given ones.
  void appendManaNodes(const std::vector<ability::mana::ManaNodeCompositeId>& ids);
  // Writes to the record, then reloads the cache from it.
  void applyLearnedEpisodeNodeCount(lang::Int count);
  void applyAbilitySoulSlot(ability::AbilitySoulId id);
  void removeAbilitySoulSlot();
  // Takes the six cached values from the record again.
  void applyCharacterSaveData();

  const std::shared_ptr<save::CharacterSaveData> characterSaveData;
  const std::shared_ptr<const PlayerForCharacter> player;
};

}  // namespace vavuzav::common::data::character
