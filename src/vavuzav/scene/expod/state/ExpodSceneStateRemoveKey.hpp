#pragma once
// A key that removes a state of the expod scene: each key is drawn from a
// running counter (incremented, its new value the key). `none` is the first
// key the start-up routine draws; it stands for no state.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::expod::state {

struct ExpodSceneStateRemoveKey {
  static constexpr std::string_view kTypeName = "vavuzav.scene.expod.state.ExpodSceneStateRemoveKey";
  lang::Int value = 0;

  static ExpodSceneStateRemoveKey next() noexcept { return ExpodSceneStateRemoveKey{++counter_}; }
  static ExpodSceneStateRemoveKey none() noexcept { return ExpodSceneStateRemoveKey{none_}; }
  static void initStatic() noexcept { none_ = next().value; }
  bool operator==(const ExpodSceneStateRemoveKey&) const = default;

 private:
  static inline lang::Int counter_ = 0;
  static inline lang::Int none_ = 0;
};

}  // namespace vavuzav::scene::expod::state
