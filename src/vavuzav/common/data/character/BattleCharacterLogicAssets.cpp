// The character instance's images at its evolution level and the files a
// battle needs for it, in two listings: the leading one (images, cut-ins,
// skill programs and names, the cut-in layouts, the rules' assets, the
// voice file list) and the following one (the voices themselves).
#include "vavuzav/asset/path/IntermediateDownloadFileListPath.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerTools.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterShortVoiceLogic.hpp"

namespace vavuzav::common::data::character {

namespace {

// Passed as the last argument of both addCharacter calls below, so the own cut-in and the
// partner's are listed with the same smoothing.
constexpr std::string_view kSmoothing = "bilinear";
// Stem of the cut-in names, ending in an underscore so that the rest can be appended directly. For
// owner Me with two action skills the layout becomes
// battle/common/layer1/cutin_action_skill_me_double.
constexpr std::string_view kCutinLayouts = "battle/common/layer1/cutin_action_skill_";

}  // namespace

// Like the getters after it, passes the instance's own evolutionLevel to the OfEvolutionLevel
// form, so callers here never have to name a level. A path for some other level has to be asked of
// that form directly.
std::string BattleCharacterLogic::getSkillCutinImagePath() const {
  return getSkillCutinImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getSkillChainImagePath() const {
  return getSkillChainImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getPartyMainImagePath() const {
  return getPartyMainImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getPartyUnisonImagePath() const {
  return getPartyUnisonImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getMemberStatusImagePath() const {
  return getMemberStatusImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getLevelUpCardImagePath() const {
  return getLevelUpCardImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getControlBoardImagePath() const {
  return getControlBoardImagePathOfEvolutionLevel(evolutionLevel);
}
std::string BattleCharacterLogic::getFaceImagePath(CharacterFaceImageKind kind) const {
  return getFaceImagePathOfEvolutionLevel(kind, evolutionLevel);
}
image::FullShotImagePathWithAttribute BattleCharacterLogic::getFullShotImagePathWithAttribute() const {
  return getFullShotImagePathWithAttributeOfEvolutionLevel(evolutionLevel);
}
// Passes a fixed 0 instead of evolutionLevel, so the result stays the same whatever level the
// instance has reached.
image::FullShotImagePathWithAttribute BattleCharacterLogic::getFullShotImagePathWithAttributeWithoutEvolution() const {
  return getFullShotImagePathWithAttributeOfEvolutionLevel(0);
}

// Both owners get the pixel art, the action skills and the ability assets; the control board, the
// square face and the cut-in characters are added for Me alone. Each permit removes its own group,
// so the listing must be built with the same permits the battle will run with.
void BattleCharacterLogic::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths,
                                                 BattleCharacterOwner owner,
                                                 const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                                 bool isLeaderSlot, bool usesIntermediateDownload) const {
  const bool me = owner == BattleCharacterOwner::Me;
  const bool cutins = permits.displaysSkillCutin;
  paths.addAnimationLayout(getPixelArtAnimationPath());
  if (cutins) paths.addImage(getSkillChainImagePath());
  if (permits.displaysMemberStatus) paths.addImage(getMemberStatusImagePath());
  if (permits.displaysControlBoard && me) paths.addImage(getControlBoardImagePath());
  if (permits.displaysPause && me) paths.addImage(getFaceImagePath(CharacterFaceImageKind::SquareLarge));
  // The chain image above is listed for either owner once cut-ins are shown, but the full cut-in
  // only for Me.
  if (me && cutins) paths.addCharacter(getSkillCutinImagePath(), "100", 1, std::string(kSmoothing));

  // The action skills: the own one, then the partner's where it is lent.
  const auto somePermits = lang::Some(permits);
  // The own skill is dereferenced without a test, so it has to exist by the time this runs. The
  // partner's skill below may be null.
  getSelfActionSkill()->resolvePathCollection(paths, owner, data::skill::ActionSkillOwner::MainCharacter, somePermits);
  const auto partnerSkill = unisonCharacter ? unisonCharacter->getSelfActionSkill() : nullptr;
  // Decides both whether the partner's skill assets are listed and whether the layout further down
  // is the double or the single one. Keep the two uses on this one flag, or the layout could
  // disagree with the skills listed.
  const bool twoSkills = partnerSkill && partnerSkill->get_unisonable();
  if (twoSkills) {
    partnerSkill->resolvePathCollection(paths, owner, data::skill::ActionSkillOwner::UnisonCharacter, somePermits);
  }
  // The partner's cut-in is listed whether or not its skill is lent.
  if (unisonCharacter && me && cutins) {
    // Needs only a partner, not a lent skill, and uses the partner's own evolution level, which
    // may differ from this instance's.
    paths.addCharacter(unisonCharacter->getSkillCutinImagePath(), "060", 0.6, std::string(kSmoothing));
  }

  // Adds only the file list, found by the character's string id. The voice paths come from
  // resolveFollowingPathCollection, which has no download flag and depends on playsSoundEffect
  // alone.
  if (permits.playsSoundEffect && usesIntermediateDownload) {
    paths.addIntermediateDownloadFileLists(::vavuzav::asset::path::IntermediateDownloadFileListPath::ofCharacerBattleVoice(get_stringId()));
  }

  // The layout depends on the side and on twoSkills: an Other owner without a lent skill gets the
  // name ending in other_single. The timelines do not: the same three me_ names are added for
  // either side.
  if (cutins) {
    const std::string side = me ? "me" : "other";
    paths.addAnimationLayout(std::string(kCutinLayouts) + side + (twoSkills ? "_double" : "_single"));
    auto& timeline = paths.timeline();
    for (const char* count : {"none", "single", "double"}) timeline.add(std::string(kCutinLayouts) + "me_" + count);
  }

  // The leader ability counts only in the leader slot, and a character without one adds nothing.
  // The battle abilities below are listed in any slot.
  if (isLeaderSlot) {
    if (const auto leader = getLeaderAbility()) leader->resolvePathCollection(paths, owner, permits);
  }
  for (const auto& holder : getBattleAbilities()) {
    // Each trigger is resolved separately, so an ability with several triggers contributes the
    // assets of all of them.
    for (const auto& rule : holder->get_triggers()) {
      ability::AbilityTriggerTools::resolvePathCollection(rule, paths, owner, permits);
    }
  }
}

// The leader-slot flag is accepted to match the interface but has no effect on which voices are
// listed.
void BattleCharacterLogic::resolveFollowingPathCollection(
    ::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, BattleCharacterOwner owner,
    const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits, bool /*isLeaderSlot*/) const {
  // Leaves before the voices are fetched, so with sound effects off the builder is not touched.
  if (!permits.playsSoundEffect) return;
  const auto voices = getShortVoice();
  const auto add = [&](const std::vector<std::string>& family) {
    for (const auto& path : family) paths.addSoundEffect(path);
  };
  // The skill, skill-ready and power flip voices are added only for Me; the three families after
  // this block are added for both owners.
  if (owner == BattleCharacterOwner::Me) {
    add(voices->get_skillVoicePaths());
    // A single optional path rather than a list, so it is tested before get and skipped when
    // absent.
    const auto ready = voices->get_skillReadyVoicePath();
    if (ready.isSome()) paths.addSoundEffect(ready.get());
    add(voices->get_powerFlipVoicePaths());
  }
  add(voices->get_outholeVoicePaths());
  add(voices->get_startVoicePaths());
  add(voices->get_winVoicePaths());
}

}  // namespace vavuzav::common::data::character
