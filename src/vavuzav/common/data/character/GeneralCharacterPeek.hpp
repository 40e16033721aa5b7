/*
 * Pure virtual read interface: it stores nothing, each getter is const, and an implementation
 * supplies the values. Results come back in two ways, and the choice binds both sides. Those
 * returned by reference must live in storage the implementation keeps, and a caller copies them if
 * it needs them for longer than the object. Strings, numbers, lists of abilities and rectangles
 * come back by value and belong to the caller.
 */
#pragma once
// The read view of a playable character as master data describes it: its
// identity and texts, classification, levels and status at their maximum,
// abilities and skill at their maximum, and its image paths.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/character/CharacterFaceImageKind.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/generated/CharacterTagId.hpp"
#include "vavuzav/master/generated/RaceId.hpp"

namespace vavuzav::common::geom {
// A declaration is enough here because the type appears just as a return type of a pure virtual
// method. Code that calls or implements that method needs the full definition.
struct Rectangle;
}
namespace vavuzav::common::data::ability {
class AbilityLogic;
class LeaderAbilityLogic;
}  // namespace vavuzav::common::data::ability
namespace vavuzav::common::data::skill {
class ActionSkillLogic;
}

namespace vavuzav::common::data::character {

namespace image {
// Returned by value below while still incomplete, which the language allows for a declaration but
// not for a call or a definition.
struct FullShotImagePathWithAttribute;
}

class GeneralCharacterPeek {
 public:
  // Virtual so that deleting an implementation through a pointer to this interface runs its own
  // destructor.
  virtual ~GeneralCharacterPeek() = default;

  // Identity and texts.
  virtual std::string get_stringId() const = 0;
  virtual std::string get_name() const = 0;
  // Returned by reference, unlike the name and description, so an implementation must hold the
  // Option itself; a temporary built inside the getter would dangle.
  virtual const lang::Option<std::string>& get_nickname() const = 0;
  virtual std::string get_description() const = 0;
  virtual const lang::Option<std::string>& get_voiceActor() const = 0;
  virtual lang::Int get_obtainSource() const = 0;
  virtual const lang::Option<master::generated::CharacterId>& get_identityCharacterId() const = 0;

  // Classification.
  virtual lang::Int get_rarity() const = 0;
  // The reference stays tied to the implementing object. A caller that outlives it must copy the
  // vector.
  virtual const std::vector<master::generated::RaceId>& get_races() const = 0;
  virtual ability::GenderKind get_gender() const = 0;
  virtual general::ElementKind get_element() const = 0;
  virtual const std::vector<master::generated::CharacterTagId>& get_characterTags() const = 0;

  // Levels and status.
  virtual lang::Int getLevelByExperience(lang::Int experience) const = 0;
  virtual lang::Int getOverLimitStepByLevel(lang::Int level) const = 0;
  virtual lang::Int get_maxHp() const = 0;
  virtual lang::Int get_maxHpExceptOverLimit() const = 0;
  virtual lang::Int get_maxAtk() const = 0;
  virtual lang::Int get_maxAtkExceptOverLimit() const = 0;

  // Abilities and skill at their maximum.
  virtual std::vector<std::shared_ptr<const ability::AbilityLogic>> getMaxFlattenAbilities() const = 0;
  // Shared ownership of a const object: the result can be kept after this character is gone, but
  // cannot be changed through the pointer.
  virtual std::shared_ptr<const ability::LeaderAbilityLogic> getMaxLeaderAbility() const = 0;
  virtual std::shared_ptr<const data::skill::ActionSkillLogic> getMaxActionSkill() const = 0;

  // Pixel art.
  virtual std::string getSpriteSheet() const = 0;
  virtual std::string getSpecialSpriteSheet() const = 0;
  virtual std::string getPixelArtAnimationPath() const = 0;
  virtual std::string getSpecialPixelArtAnimationPath() const = 0;
  virtual std::string getDotTimelinePath() const = 0;
  virtual std::string getDotImageListPath() const = 0;
  virtual bool canPlaySpecialAnimation() const = 0;

  // Images by evolution level.
  virtual std::string getSkillCutinImagePathOfEvolutionLevel(lang::Int level) const = 0;
  virtual std::string getPartyUnisonImagePathOfEvolutionLevel(lang::Int level) const = 0;
  virtual std::string getPartyMainImagePathOfEvolutionLevel(lang::Int level) const = 0;
  virtual std::string getMemberStatusImagePathOfEvolutionLevel(lang::Int level) const = 0;
  virtual std::string getLevelUpCardImagePathOfEvolutionLevel(lang::Int level) const = 0;
  virtual std::string getControlBoardImagePathOfEvolutionLevel(lang::Int level) const = 0;
  // The one image getter of this group that also needs a kind, so the level alone does not select
  // a path.
  virtual std::string getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind kind, lang::Int level) const = 0;
  virtual std::string getFullShotImagePathOfEvolutionLevel(lang::Int level) const = 0;
  virtual image::FullShotImagePathWithAttribute getFullShotImagePathWithAttributeOfEvolutionLevel(
      lang::Int level) const = 0;
  virtual geom::Rectangle getFullShotColorBounds(lang::Int level) const = 0;

  // Other images.
  virtual std::string getPedestalImagePath() const = 0;
  virtual std::string getHalfPedestalImagePath() const = 0;
  virtual std::string getEpisodeBannerImagePath() const = 0;
};

}  // namespace vavuzav::common::data::character
