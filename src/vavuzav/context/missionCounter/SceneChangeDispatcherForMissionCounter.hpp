#pragma once
// What the mission counter needs of the root logic: its list of scene
// change handlers, run in order right after a new scene is attached.
#include <string_view>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"

namespace vavuzav::context::missionCounter {

class SceneChangeDispatcherForMissionCounter {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.context.missionCounter.SceneChangeDispatcherForMissionCounter";
  virtual ~SceneChangeDispatcherForMissionCounter() = default;

  virtual jp::tenu::kabo::core::handler::GenericGearDispatcher<>& changeStateDispatcher() = 0;
};

}  // namespace vavuzav::context::missionCounter
