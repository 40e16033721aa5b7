#pragma once
// Moving along the first-run tutorial: the next position keeps its table
// (a full position never becomes a shortened one, nor the other way).
#include <string_view>

#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"

namespace vavuzav::common::data::tutorial {

struct StartTutorialProgressKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.StartTutorialProgressKindTools";

  static StartTutorialProgressKind getNextStep(const StartTutorialProgressKind& position);
};

}  // namespace vavuzav::common::data::tutorial
