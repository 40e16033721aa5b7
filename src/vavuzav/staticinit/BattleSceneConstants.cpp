/*
 * Runs the set-up of three battle and character classes in a fixed order, with a local flag that
 * lets only the first call through.
 */
#include "vavuzav/staticinit/BattleSceneConstants.hpp"

#include "vavuzav/scene/battle/battle/zone/transitPod/TransitPodStateDefaults.hpp"
#include "vavuzav/scene/battle/viewInput/processor/flipButton/FlipButtonProcessorImpl.hpp"
#include "vavuzav/scene/character/state/PartyStateRemoveKey.hpp"

namespace vavuzav::staticinit {

void initBattleSceneConstants() {
  static bool initialised = false;
  if (initialised) return;
  // Set before the calls, so a nested call returns at once.
  initialised = true;
  scene::battle::battle::zone::transitPod::TransitPodStateDefaults::initStatic();
  scene::battle::viewInput::processor::flipButton::FlipButtonProcessorImpl::initStatic();
  scene::character::state::PartyStateRemoveKey::initStatic();
}

}  // namespace vavuzav::staticinit
