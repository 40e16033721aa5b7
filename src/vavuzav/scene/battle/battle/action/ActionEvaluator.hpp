#pragma once
#include <string_view>

#include "vavuzav/battle/action/dsl/subj/ActionSubjectId.hpp"

namespace vavuzav::scene::battle::battle::action {

struct ActionEvaluator {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.action.ActionEvaluator";
  // The subject id that marks a global variable of the evaluator rather
  // than a variable of a subject.
  static constexpr vavuzav::battle::action::dsl::subj::ActionSubjectId GLOBAL_VARIABLE_MARKER{-33};
};

}  // namespace vavuzav::scene::battle::battle::action
