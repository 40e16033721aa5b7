#pragma once
// Turns a scene change's back-stack rule into the new back stack.
#include <vector>

#include "lang/Option.hpp"

namespace vavuzav::common::data::scene {

struct SceneKind;
struct ChangeSceneBackKind;

class ChangeSceneBackKindTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.scene.ChangeSceneBackKindTools";

  // The back stack (oldest first) after a change with `rule`, given the
  // current scene and the present stack. Always a new list: neither the
  // present stack nor the rule's own lists are changed or shared.
  static std::vector<SceneKind> resolveBackSceneKinds(const ChangeSceneBackKind& rule,
                                                      const lang::Option<SceneKind>& current,
                                                      const std::vector<SceneKind>& stack);
};

}  // namespace vavuzav::common::data::scene
