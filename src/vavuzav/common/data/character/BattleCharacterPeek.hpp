/*
 * Declares a purely abstract, const interface that holds no state of its own; BattleCharacterLogic
 * defines the path and image methods shown here. Callers either ask for single values or hand over
 * a path builder, which the two resolve methods fill in place. Those methods form a pair: the
 * first lists what a battle needs up front, the second the voices that follow, and both should
 * receive the same owner and permits. Most collaborating types are only forward declared, so code
 * that calls or implements these methods must include their full definitions.
 */
#pragma once
// The read view of a character instance (a party member or a member's
// unison partner): its level, status, learned nodes and abilities, the
// images of its evolution level and the asset paths a battle needs.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCompositeId.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/common/data/character/CharacterFaceImageKind.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}
namespace vavuzav::scene::battle::battle {
struct BattleFeaturePermitData;
}
namespace vavuzav::common::data::ability {
class AbilitySoulAbilityLogic;
// Returned by value from getAvailableAbilities. An incomplete type is enough for that declaration,
// but not for calling or overriding it.
class BattleAbilitySource;
class BattlePartyForAbility;
class ComparableAbility;
}  // namespace vavuzav::common::data::ability

namespace vavuzav::common::data::character {

class BattleCharacterLogic;
struct IndexedAbility;

// The base is virtual, so a class that also reaches GeneralCharacterPeek by another route keeps a
// single copy of it, and the most derived class constructs that copy.
class BattleCharacterPeek : public virtual GeneralCharacterPeek {
 public:
  // isLeaderSlot adds the leader ability's assets, and usesIntermediateDownload adds the voice
  // file list, the latter only where the permits also allow sound effects.
  virtual void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, BattleCharacterOwner owner,
                                     const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                     bool isLeaderSlot, bool usesIntermediateDownload) const = 0;
  virtual void resolveFollowingPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths,
                                              BattleCharacterOwner owner,
                                              const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                              bool isLeaderSlot) const = 0;
  virtual lang::Int get_level() const = 0;
  // Returned by reference: copy the list if it must outlast the character.
  virtual const std::vector<ability::mana::ManaNodeCompositeId>& get_learnedAbilities() const = 0;
  virtual lang::Int get_hp() const = 0;
  virtual lang::Int get_atk() const = 0;
  virtual std::shared_ptr<const BattleCharacterLogic> getUnisonCharacter() const = 0;
  virtual std::string getSkillCutinImagePath() const = 0;
  // Each value is an Option, so finding a key does not yet mean there is an ability; test the
  // value too.
  virtual std::map<lang::Int, lang::Option<IndexedAbility>> getSelfIndexedAbilities() const = 0;
  // BattleCharacterLogic answers this and the other image getters for its current evolution level,
  // so paths kept from before an evolution may name the earlier images.
  virtual std::string getPartyUnisonImagePath() const = 0;
  virtual std::string getPartyMainImagePath() const = 0;
  virtual std::string getLevelUpCardImagePath() const = 0;
  virtual std::string getLeaderAbilityName() const = 0;
  virtual std::string getLeaderAbilityDescription(bool newline) const = 0;
  virtual image::FullShotImagePathWithAttribute getFullShotImagePathWithAttribute() const = 0;
  virtual std::string getFaceImagePath(CharacterFaceImageKind kind) const = 0;
  virtual ability::BattleAbilitySource getAvailableAbilities(const ability::BattlePartyForAbility& party,
                                                             lang::Int memberIndex,
                                                             const quest::id::QuestIdGroupKind& quest) const = 0;
  virtual std::vector<std::shared_ptr<const data::skill::ActionSkillLogic>> getActionSkills() const = 0;
  virtual std::shared_ptr<const ability::AbilitySoulAbilityLogic> getAbilitySoulAbility() const = 0;
  virtual std::vector<std::shared_ptr<const ability::ComparableAbility>> getAbilities() const = 0;
};

}  // namespace vavuzav::common::data::character
