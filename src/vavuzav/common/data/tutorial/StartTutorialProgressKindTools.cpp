/*
 * Adds one to the number inside a tutorial position and wraps it in the same alternative, so
 * shortened 4 becomes shortened 5. Whether a step exists at the new number is not checked.
 */
#include "vavuzav/common/data/tutorial/StartTutorialProgressKindTools.hpp"

#include "lang/Int.hpp"

namespace vavuzav::common::data::tutorial {

StartTutorialProgressKind StartTutorialProgressKindTools::getNextStep(const StartTutorialProgressKind& position) {
  if (const auto* shortened = position.getIf<StartTutorialProgressKind::Shortened>()) {
    return StartTutorialProgressKind::Shortened{{lang::wrapAdd(shortened->value.value, 1)}};
  }
  return StartTutorialProgressKind::Full{
      {lang::wrapAdd(position.as<StartTutorialProgressKind::Full>().value.value, 1)}};
}

}  // namespace vavuzav::common::data::tutorial
