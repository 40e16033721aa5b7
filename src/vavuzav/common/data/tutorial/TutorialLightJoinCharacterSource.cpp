/*
 * Supplies the join movie with fixed data for one character: asset paths are constants joined to
 * ASSET_PATH_PREFIX, and texts are looked up in the UI strings by key. The constructor takes a
 * share of the asset container, which the text getters query on each call, so no text is cached
 * here. The path getters need no container and give the same result every time.
 */
#include "vavuzav/common/data/tutorial/TutorialLightJoinCharacterSource.hpp"

#include <utility>

#include "vavuzav/common/data/character/image/FullShotImageAttributeTools.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

namespace {

// Joins the two parts with no separator, so the path must bring its own leading slash:
// "/pixelart/special" becomes "character/light/pixelart/special".
std::string underPrefix(std::string_view path) {
  return std::string(TutorialLightJoinCharacterSource::ASSET_PATH_PREFIX) + std::string(path);
}

}  // namespace

TutorialLightJoinCharacterSource::TutorialLightJoinCharacterSource(
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : logicAssets_(std::move(logicAssets)),
      soundTable_(std::make_shared<const ds::OrderedMap<lang::Int, character::joinMovie::CharacterGachaSoundRows>>()) {}

lang::Option<std::string> TutorialLightJoinCharacterSource::get_speechVoicePath() const {
  return lang::Some(underPrefix("/voice/words/u_kokowaittai"));
}
std::string TutorialLightJoinCharacterSource::get_speechBody() const {
  return logicAssets_->getUiString("tutorial_light_join_speech");
}
// Always holds a value, so a caller's branch for a character without a nickname is not taken for
// this source.
lang::Option<std::string> TutorialLightJoinCharacterSource::get_nickname() const {
  return lang::Some(logicAssets_->getUiString("tutorial_light_nickname"));
}
std::string TutorialLightJoinCharacterSource::get_name() const {
  return logicAssets_->getUiString("tutorial_light_name");
}
std::string TutorialLightJoinCharacterSource::getPixelArtTimelinePath() const {
  return underPrefix("/pixelart/special");
}
// The same path as the timeline; only the sprite sheet has a path of its own.
std::string TutorialLightJoinCharacterSource::getPixelArtAnimationPath() const {
  return underPrefix("/pixelart/special");
}
character::image::FullShotImagePathWithAttribute
TutorialLightJoinCharacterSource::getFullShotImagePathWithAttributeWithoutEvolution() const {
  using Tools = character::image::FullShotImageAttributeTools;
  // The path comes from getFullShotImagePath, so the image with placement and the plain image
  // cannot drift apart.
  return Tools::withPath(Tools::fromValues(lang::None, 1), getFullShotImagePath());
}
std::string TutorialLightJoinCharacterSource::getSpriteSheet() const {
  return underPrefix("/pixelart/special_sprite_sheet");
}
std::string TutorialLightJoinCharacterSource::getFullShotImagePath() const {
  return underPrefix("/ui/full_shot_1440_1920_0");
}

}  // namespace vavuzav::common::data::tutorial
