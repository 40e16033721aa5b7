#pragma once
// When a change of game day may be shown: 1 not now (the clock keeps what
// it holds for a later step), 2 at once (the date-changed dialog), 3 later,
// when the scene asks for it (changeDateIfRequired). Nothing changes the
// day during the tutorial, outside a scene's main loop or without a scene
// kind; otherwise the scene kind decides.
#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::scene {
struct SceneKind;
}

namespace vavuzav::context::logic {

struct ChangingDateAvailability {
  static constexpr lang::Int kNotNow = 1;
  static constexpr lang::Int kChangeNow = 2;
  static constexpr lang::Int kChangeLater = 3;

  static lang::Int of(bool duringTutorial, bool mainLoop, const common::data::scene::SceneKind* scene);
  // The scene kind's own answer.
  static lang::Int ofScene(const common::data::scene::SceneKind& scene);
};

}  // namespace vavuzav::context::logic
