#pragma once
// What a router's answer leads to, when it leads straight to a scene.
#include "lang/Option.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"

namespace vavuzav::common::data::scene {

struct SceneKind;
struct TransitionRouterResult;

class TransitionRouterResultTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.scene.TransitionRouterResultTools";

  // The scene when the next step is Scene(s); none for a loading task.
  static lang::Option<SceneKind> getScene(const TransitionRouterResult& result);
  // That scene's name in master data; none for a loading task.
  static lang::Option<SceneReference> getSceneReference(const TransitionRouterResult& result);
};

}  // namespace vavuzav::common::data::scene
