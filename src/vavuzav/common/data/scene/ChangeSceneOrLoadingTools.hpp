#pragma once
// Conversions of the stored form of a route (a scene or a loading task).
#include "lang/Option.hpp"

namespace vavuzav::common::data::scene {

struct SceneKind;
struct ChangeSceneOrLoading;
struct ChangeSceneNextKind;

class ChangeSceneOrLoadingTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.scene.ChangeSceneOrLoadingTools";

  // Scene(s) becomes Scene(s), Loading(t) becomes Loading(t).
  static ChangeSceneNextKind toChangeSceneNextKind(const ChangeSceneOrLoading& route);
  // The scene of Scene(s); none for a loading task.
  static lang::Option<SceneKind> toSceneKind(const ChangeSceneOrLoading& route);
};

}  // namespace vavuzav::common::data::scene
