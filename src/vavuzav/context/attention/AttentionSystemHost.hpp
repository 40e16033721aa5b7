#pragma once
// What the invitation system reads of the root logic, its logic status and
// the global facade: whether it may work at all, the current scene, the
// player's in-battle option, whether a co-op room is open, and the logic's
// own random generator (so a replay draws the same start delays).
#include <cstdint>
#include <string_view>

#include "vavuzav/common/data/scene/SceneKindFwd.hpp"

namespace vavuzav::context::attention {

class AttentionSystemHost {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionSystemHost";

  virtual ~AttentionSystemHost() = default;
  // The developer switch of the whole system.
  virtual bool enableAttention() = 0;
  virtual bool hasLoaded() = 0;
  virtual bool isGlobalLoaded() = 0;
  virtual bool isDuringTutorial() = 0;
  virtual bool isGameSystemUnlocked(std::string_view name) = 0;
  // The four above at once, with the named game system's unlock: whether
  // the system may work at all. Asked at every tick and every input, so a
  // host may answer it without a call per flag.
  virtual bool mayWork(std::string_view gameSystem) {
    return enableAttention() && hasLoaded() && isGlobalLoaded() && !isDuringTutorial() &&
           isGameSystemUnlocked(gameSystem);
  }
  virtual bool attentionEnableInBattle() = 0;
  // The logic status holds a co-op room status.
  virtual bool isInCooperationRoom() = 0;
  virtual std::uint32_t randomUInt() = 0;
  // The current scene, read in place (null with none): asked on every
  // check, so it is not copied.
  virtual const ::vavuzav::common::data::scene::SceneKind* currentSceneKind() = 0;
  // The current scene is in its main loop.
  virtual bool isMainLoop() = 0;

 protected:
  AttentionSystemHost() = default;
  AttentionSystemHost(const AttentionSystemHost&) = default;
  AttentionSystemHost& operator=(const AttentionSystemHost&) = default;
};

}  // namespace vavuzav::context::attention
