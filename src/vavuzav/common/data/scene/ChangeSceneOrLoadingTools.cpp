/*
 * Unwraps a stored route by testing for the scene case first; what remains is a loading task,
 * which one conversion carries over and the other reports as none.
 */
#include "vavuzav/common/data/scene/ChangeSceneOrLoadingTools.hpp"

#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"

namespace vavuzav::common::data::scene {

ChangeSceneNextKind ChangeSceneOrLoadingTools::toChangeSceneNextKind(const ChangeSceneOrLoading& route) {
  if (const auto* s = route.getIf<ChangeSceneOrLoading::Scene>()) return ChangeSceneNextKind::Scene{*s->value};
  // Here as() relies on the early return above: a route that is not Scene holds Loading.
  return ChangeSceneNextKind::Loading{*route.as<ChangeSceneOrLoading::Loading>().value};
}

lang::Option<SceneKind> ChangeSceneOrLoadingTools::toSceneKind(const ChangeSceneOrLoading& route) {
  if (const auto* s = route.getIf<ChangeSceneOrLoading::Scene>()) return lang::Option<SceneKind>::some(*s->value);
  return lang::None;
}

}  // namespace vavuzav::common::data::scene
