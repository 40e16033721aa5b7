#pragma once
// One stage of a mission, read-only: completed once the mission's progress
// reaches its target.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardKind.hpp"

namespace vavuzav::common::data::mission::common {

class MissionStageLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionStageLogic";
  virtual ~MissionStageLogic() = default;

  virtual bool isCompleted() const = 0;
  virtual bool hasRewardCharacter() const = 0;
  virtual lang::Option<std::string> getThumbnailPath() const = 0;
  virtual double getTargetValue() const = 0;
  // A copy: one to three rewards, the first reward first.
  virtual std::vector<MissionRewardKind> getRewardKinds() const = 0;
  // Between 0 and 1.
  virtual double getProgressRate() const = 0;
  virtual lang::Int getMissionStageId() const = 0;
  // The mission's name expanded for this stage, on first request.
  virtual std::string getMissionName() = 0;
  virtual double getDisplayProgress() const = 0;
};

}  // namespace vavuzav::common::data::mission::common
