#pragma once
// What a logic scene asks of the root logic: to make another scene current
// and to build the scene of a kind.
#include <string_view>

#include "vavuzav/context/logic/ILogicScene.hpp"

namespace vavuzav::context::logic {

class LogicSceneHost {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.LogicSceneHost";
  virtual ~LogicSceneHost() = default;
  virtual void changeState(const ILogicScenePtr& scene, const common::data::scene::SceneKind* fallbackKind) = 0;
  virtual ILogicScenePtr createScene(const common::data::scene::SceneKind& kind) = 0;
};

}  // namespace vavuzav::context::logic
