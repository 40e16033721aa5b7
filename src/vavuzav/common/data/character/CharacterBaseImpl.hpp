#pragma once
// The common base of the playable characters: the master row a character
// is described by, the image prefix its asset files lie under, its
// speciality type and the container; the classification accessors; and
// every asset path of the character, a logical path without extension:
//
//   "character/" + prefix + tail                  (getSpriteSheet, ...)
//   "character/" + prefix + tail + "_" + level    (...OfEvolutionLevel)
//
// The level is written in decimal without leading zeros and is not
// checked; the episode banner always ends in "_0".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/ability/SpecialityType.hpp"
#include "vavuzav/common/data/character/CharacterFaceImageKind.hpp"
#include "vavuzav/common/data/character/CharacterValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/scene/character/SkillPreviewBattleLogKind.hpp"
#include "vavuzav/master/generated/CharacterTagId.hpp"
#include "vavuzav/master/generated/RaceId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::character {

class CharacterBaseImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.CharacterBaseImpl";

  CharacterBaseImpl(std::shared_ptr<const CharacterValues> squadMemberSourceValues, std::string imagePrefix,
                    ability::SpecialityType specialityType,
                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  virtual ~CharacterBaseImpl() = default;

  const std::string& get_stringId() const { return squadMemberSourceValues->string_id; }
  lang::Int get_rarity() const { return squadMemberSourceValues->rarity; }
  const std::vector<master::generated::RaceId>& get_races() const { return squadMemberSourceValues->race; }
  ability::GenderKind get_gender() const { return squadMemberSourceValues->gender; }
  general::ElementKind get_element() const { return squadMemberSourceValues->element; }
  const std::vector<master::generated::CharacterTagId>& get_characterTags() const {
    return squadMemberSourceValues->character_tag;
  }

  std::string getImagePrefix() const;
  std::string getCharacterPathPrefix() const { return getImagePrefix(); }
  std::string getSpriteSheet() const;
  std::string getSpecialSpriteSheet() const;
  std::string getPixelArtAnimationPath() const;
  std::string getDotTimelinePath() const { return getPixelArtAnimationPath(); }
  std::string getDotImageListPath() const;
  std::string getSpecialPixelArtAnimationPath() const;
  std::string getSpecialDotTimelinePath() const;
  std::string getSpecialDotImageListPath() const;
  std::string getEpisodeBannerImagePath() const;

  std::string getSkillCutinImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getSkillChainImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getPartyUnisonImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getPartyMainImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getMemberStatusImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getLevelUpCardImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getControlBoardImagePathOfEvolutionLevel(lang::Int level) const;
  std::string getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind kind, lang::Int level) const;

  // The recorded battle of one of the character's skill previews.
  std::string getBattleReplayLogPath(scene::character::SkillPreviewBattleLogKind kind) const;

  const std::shared_ptr<const CharacterValues> squadMemberSourceValues;
  const std::string imagePrefix;
  const ability::SpecialityType specialityType;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 protected:
  // The start, the tail, then "_" and the level.
  std::string ofEvolutionLevel(std::string_view tail, lang::Int level) const;
};

}  // namespace vavuzav::common::data::character
