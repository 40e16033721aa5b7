// What the co-op invitation system reads of the root logic: the
// configuration's switch, the facade's loaded flags and unlocks, the
// player's in-battle option, the status's room and random generator, and
// the current scene.
#include <cstdint>
#include <string_view>

#include "vavuzav/common/data/option/UserOption.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context {

namespace {
using common::data::scene::SceneKind;
}  // namespace

attention::AttentionSystemLogicForOperationLogic& Logic::getAttentionSystemForOperationLogic() { return *attention_; }

bool Logic::enableAttention() { return devConfig && devConfig->enableAttention; }

// Loaded data without a running time (a developer snapshot before its
// first clock input) count as not loaded: the system measures every delay
// and pause on that time.
bool Logic::hasLoaded() { return globalLogic_->hasLoaded() && logicStatus_->currentTime.isSome(); }

bool Logic::isGlobalLoaded() { return globalLogic_->isGlobalLoaded(); }

bool Logic::isDuringTutorial() { return globalLogic_->isDuringTutorial(); }

bool Logic::isGameSystemUnlocked(std::string_view name) { return globalLogic_->isGameSystemUnlocked(name); }

// The same flags, read here directly rather than through a call each.
bool Logic::mayWork(std::string_view gameSystem) {
  return Logic::enableAttention() && Logic::hasLoaded() && Logic::isGlobalLoaded() && !Logic::isDuringTutorial() &&
         Logic::isGameSystemUnlocked(gameSystem);
}

// The option lives in the loaded data: without them it reads as off.
bool Logic::attentionEnableInBattle() {
  return globalLogic_->hasLoaded() && globalLogic_->getUserOption().attention_enable_in_battle;
}

bool Logic::isInCooperationRoom() { return logicStatus_->cooperationRoomStatus.isSome(); }

// The status's generator, so that a replay draws the same start delays.
std::uint32_t Logic::randomUInt() { return logicStatus_->random.randomUInt(); }

const SceneKind* Logic::currentSceneKind() { return state_ ? state_->sceneKind() : nullptr; }

bool Logic::isMainLoop() { return state_ && state_->isMainLoop(); }

}  // namespace vavuzav::context
