/*
 * Builds the home scene on first use and returns that one object thereafter.
 */
#include "support/HomeScene.hpp"

#include "lang/Option.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"

namespace vztest {

using vavuzav::common::data::scene::SceneKind;

const SceneKind& homeScene() {
  static const SceneKind home = SceneKind::Home{lang::None};
  return home;
}

}  // namespace vztest
