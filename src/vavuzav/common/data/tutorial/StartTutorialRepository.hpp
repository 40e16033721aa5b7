#pragma once
// The route of the first-run tutorial. The player's place is a value (the
// position, StartTutorialProgressKind) handed to each scene or loading task
// of the route; this repository turns a position into where it leads and
// moves it on, recording the next position in the loaded save record for
// a restart. It keeps no state of its own: the loaded record it holds is
// the one all other logic reads.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResultFwd.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialStepKind.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialStepValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/StartTutorialStepIndex.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::save {
struct LoadedData;
}

namespace vavuzav::common::data::tutorial {

class StartTutorialRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.StartTutorialRepository";
  static constexpr lang::Int NO_TUTORIAL_GACHA_CHARACTER = 2605;

  struct TrialSummaryStep {
    master::generated::StartTutorialStepIndex id;
    StartTutorialStepKind kind;
    bool operator==(const TrialSummaryStep&) const = default;
  };

  // `now` dates the scripted players a step plays as.
  StartTutorialRepository(save::LoadedData& loadedData,
                          std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets, time::AppTime now);

  // Where the step at the position leads, with an empty back stack and the
  // step's scripted player; None once the route has ended (an End step or
  // no row). 2605 at the gacha step when no character was drawn.
  lang::Option<scene::TransitionRouterResult> resolveRoute(const StartTutorialProgressKind& position) const;
  // The following position, recorded as the restore state (also past the
  // last row).
  StartTutorialProgressKind nextStep(const StartTutorialProgressKind& position);
  // The full route's steps up to and including its first Name step.
  std::vector<TrialSummaryStep> getTrialSummaryStep() const;
  // The row of the position's own table; None without one. The shortened
  // table's rows have the full table's fields.
  lang::Option<StartTutorialStepValues> getStepValues(const StartTutorialProgressKind& position) const;

 private:
  save::LoadedData& loadedData_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  time::AppTime now_;
};

}  // namespace vavuzav::common::data::tutorial
