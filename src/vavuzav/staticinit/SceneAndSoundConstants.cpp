/*
 * Runs the static set-up of five scene classes one after another, on the first call only.
 */
#include "vavuzav/staticinit/SceneAndSoundConstants.hpp"

#include "vavuzav/scene/debug/soundTest/panel/SoundTestContentsConfig.hpp"
#include "vavuzav/scene/expod/state/ExpodSceneStateRemoveKey.hpp"
#include "vavuzav/scene/minigame/MinigameBox.hpp"
#include "vavuzav/scene/takeOver/TakeOverConstants.hpp"
#include "vavuzav/scene/title/TitleImageProvider.hpp"

namespace vavuzav::staticinit {

void initSceneAndSoundConstants() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  // Needs the button defaults already built; nothing here builds them, so initButtonDefaults has
  // to run before this function.
  scene::debug::soundTest::panel::SoundTestContentsConfig::initStatic();
  scene::expod::state::ExpodSceneStateRemoveKey::initStatic();
  scene::minigame::MinigameBox::initStatic();
  scene::takeOver::TakeOverConstants::initStatic();
  scene::title::TitleImageProvider::initStatic();
}

}  // namespace vavuzav::staticinit
