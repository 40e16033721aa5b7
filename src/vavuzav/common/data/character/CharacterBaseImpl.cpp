/*
 * Builds the character's asset paths by joining strings; no path is looked up or checked for
 * existence. Every path starts from getImagePrefix, and those that vary with evolution also pass
 * through ofEvolutionLevel, which appends the level. The inputs are const members set by the
 * constructor, so the same arguments give the same path for the object's whole life.
 */
#include "vavuzav/common/data/character/CharacterBaseImpl.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::character {

namespace {

// Maps a kind to its file stem. There is no default case, so a value without a case reaches the
// throw; a new kind needs a case here before any face path can be built for it. The views refer to
// string literals and stay valid after the return.
std::string_view faceName(CharacterFaceImageKind kind) {
  switch (kind) {
    case CharacterFaceImageKind::SquareLarge: return "square";
    case CharacterFaceImageKind::SquareSmall: return "square_132_132";
    case CharacterFaceImageKind::RoundedSquareLarge: return "square_round_136_136";
    case CharacterFaceImageKind::RoundedSquareSmall: return "square_round_95_95";
    case CharacterFaceImageKind::BattleMemberStatus: return "battle_member_status";
  }
  throw lang::TextError("CharacterFaceImageKind out of range");
}

}  // namespace

// The parameters share the members' names: inside each initialiser's parentheses the parameter is
// meant. squadMemberSourceValues must not be null, because the accessors dereference it unchecked.
CharacterBaseImpl::CharacterBaseImpl(std::shared_ptr<const CharacterValues> squadMemberSourceValues,
                                     std::string imagePrefix, ability::SpecialityType specialityType,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : squadMemberSourceValues(std::move(squadMemberSourceValues)),
      imagePrefix(std::move(imagePrefix)),
      specialityType(specialityType),
      logicAssets(std::move(logicAssets)) {}

// The only place that adds "character/", so the stored imagePrefix must come without it: "abc"
// gives "character/abc".
std::string CharacterBaseImpl::getImagePrefix() const { return "character/" + imagePrefix; }

std::string CharacterBaseImpl::getSpriteSheet() const { return getImagePrefix() + "/pixelart/sprite_sheet"; }
std::string CharacterBaseImpl::getSpecialSpriteSheet() const {
  return getImagePrefix() + "/pixelart/special_sprite_sheet";
}
std::string CharacterBaseImpl::getPixelArtAnimationPath() const { return getImagePrefix() + "/pixelart/pixelart"; }
// Same path as getPixelArtAnimationPath, as the three special pixel-art getters below also share
// one path. Change such a group together if the files move.
std::string CharacterBaseImpl::getDotImageListPath() const { return getImagePrefix() + "/pixelart/pixelart"; }
std::string CharacterBaseImpl::getSpecialPixelArtAnimationPath() const { return getImagePrefix() + "/pixelart/special"; }
std::string CharacterBaseImpl::getSpecialDotTimelinePath() const { return getImagePrefix() + "/pixelart/special"; }
std::string CharacterBaseImpl::getSpecialDotImageListPath() const { return getImagePrefix() + "/pixelart/special"; }
std::string CharacterBaseImpl::getEpisodeBannerImagePath() const { return getImagePrefix() + "/ui/episode_banner_0"; }

// Nothing is put between prefix and tail, so the tail must begin with a slash. With prefix "abc",
// tail "/ui/skill_cutin" and level 1 the result is "character/abc/ui/skill_cutin_1".
std::string CharacterBaseImpl::ofEvolutionLevel(std::string_view tail, lang::Int level) const {
  return getImagePrefix() + std::string(tail) + "_" + lang::intToText(level);
}

std::string CharacterBaseImpl::getSkillCutinImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/skill_cutin", level);
}
std::string CharacterBaseImpl::getSkillChainImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/cutin_skill_chain", level);
}
std::string CharacterBaseImpl::getPartyUnisonImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/thumb_party_unison", level);
}
std::string CharacterBaseImpl::getPartyMainImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/thumb_party_main", level);
}
std::string CharacterBaseImpl::getMemberStatusImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/battle_member_status", level);
}
std::string CharacterBaseImpl::getLevelUpCardImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/thumb_level_up", level);
}
std::string CharacterBaseImpl::getControlBoardImagePathOfEvolutionLevel(lang::Int level) const {
  return ofEvolutionLevel("/ui/battle_control_board", level);
}
// RoundedSquareSmall at level 0 ends in "/ui/square_round_95_95_0". BattleMemberStatus yields the
// same path as getMemberStatusImagePathOfEvolutionLevel. A kind without a stem throws a TextError.
std::string CharacterBaseImpl::getFaceImagePathOfEvolutionLevel(CharacterFaceImageKind kind, lang::Int level) const {
  return ofEvolutionLevel("/ui/" + std::string(faceName(kind)), level);
}

// Unlike faceName this does not throw: any kind other than CharacterDetail gets the info preview.
std::string CharacterBaseImpl::getBattleReplayLogPath(scene::character::SkillPreviewBattleLogKind kind) const {
  const bool detail = kind == scene::character::SkillPreviewBattleLogKind::CharacterDetail;
  return getImagePrefix() +
         (detail ? "/battle/character_detail_skill_preview" : "/battle/character_info_skill_preview");
}

}  // namespace vavuzav::common::data::character
