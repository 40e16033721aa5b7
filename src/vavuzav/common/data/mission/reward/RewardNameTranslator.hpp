#pragma once
// The name of a stage's first reward and the toast of an achieved stage:
// a title reward toasts the title (no title line, the title message), any
// other reward the mission's name for the stage. Names come from the
// master rows of the ids; a missing row fails with its table's error.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/reward/MissionToastContent.hpp"

namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::mission::common {
class MissionStageLogic;
}

namespace vavuzav::common::data::mission::reward {

class RewardNameTranslator {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.reward.RewardNameTranslator";

  explicit RewardNameTranslator(context::global::GlobalLogicForSection& globalLogic) : globalLogic(globalLogic) {}

  std::string translateFromMissionStage(const common::MissionStageLogic& stage) const;
  MissionToastContent translateToastContentFromMissionStage(common::MissionStageLogic& stage) const;
  MissionToastContent translateToastContentFromDegree(lang::Int degreeId) const;

  context::global::GlobalLogicForSection& globalLogic;
};

}  // namespace vavuzav::common::data::mission::reward
