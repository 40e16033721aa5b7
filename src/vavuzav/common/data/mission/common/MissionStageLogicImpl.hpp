#pragma once
// A stage over its row. It keeps the mission's progress (fixed when the
// mission is built) and refers to its mission without owning it; its name
// is expanded on the first request and kept.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardValues.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogic.hpp"

namespace vavuzav::common::data::mission::common {

class MissionLogic;
class MissionNameTemplate;

class MissionStageLogicImpl : public MissionStageLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionStageLogicImpl";

  MissionStageLogicImpl(std::weak_ptr<const MissionLogic> missionLogic, double progress, lang::Int stageId,
                        MissionRewardValues values, std::shared_ptr<const MissionNameTemplate> missionNameTemplate);

  bool isCompleted() const override;
  bool hasRewardCharacter() const override;
  lang::Option<std::string> getThumbnailPath() const override { return values.image_asset_path; }
  double getTargetValue() const override { return values.target_progress; }
  std::vector<MissionRewardKind> getRewardKinds() const override { return rewardKinds; }
  // A target of 0 has no quotient: such a stage counts as done (rate 1).
  double getProgressRate() const override;
  lang::Int getMissionStageId() const override { return stageId; }
  // Fails with lang::TextError once the mission is gone.
  std::string getMissionName() override;
  double getDisplayProgress() const override;

  std::weak_ptr<const MissionLogic> missionLogic;
  double progress;
  lang::Int stageId;
  MissionRewardValues values;
  std::vector<MissionRewardKind> rewardKinds;
  std::shared_ptr<const MissionNameTemplate> missionNameTemplate;
  lang::Option<std::string> missionName;
};

}  // namespace vavuzav::common::data::mission::common
