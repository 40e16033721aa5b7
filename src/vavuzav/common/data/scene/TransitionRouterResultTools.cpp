/*
 * Follows a router's answer to its scene by unwrapping nextKind, then looks up the reference of
 * that scene through SceneKindTools, refinements included.
 */
#include "vavuzav/common/data/scene/TransitionRouterResultTools.hpp"

#include "vavuzav/common/data/scene/ChangeSceneOrLoadingTools.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/SceneKindTools.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"

namespace vavuzav::common::data::scene {

lang::Option<SceneKind> TransitionRouterResultTools::getScene(const TransitionRouterResult& result) {
  return ChangeSceneOrLoadingTools::toSceneKind(*result.nextKind);
}

lang::Option<SceneReference> TransitionRouterResultTools::getSceneReference(const TransitionRouterResult& result) {
  const auto scene = getScene(result);
  // With a loading task there is no scene to look up, so none is passed on before get() is
  // reached.
  if (scene.isNone()) return lang::None;
  return lang::Option<SceneReference>::some(SceneKindTools::toSceneReference(scene.get()));
}

}  // namespace vavuzav::common::data::scene
