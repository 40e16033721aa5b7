#pragma once
// What the tutorial battle scene receives: the battle and the tutorial
// position it was entered at.
#include <string_view>
#include <utility>

#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"
#include "vavuzav/common/data/tutorial/TutorialBattleQuestValues.hpp"

namespace vavuzav::common::data::tutorial {

struct TutorialBattleSceneSource {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TutorialBattleSceneSource";

  TutorialBattleSceneSource(TutorialBattleQuestValues battleValues_, StartTutorialProgressKind progressKind_)
      : battleValues(std::move(battleValues_)), progressKind(std::move(progressKind_)) {}

  TutorialBattleQuestValues battleValues;
  StartTutorialProgressKind progressKind;
};

}  // namespace vavuzav::common::data::tutorial
