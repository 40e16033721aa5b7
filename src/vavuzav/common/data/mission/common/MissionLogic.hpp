#pragma once
// One mission with its stages, read-only, built for one progress value.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionPatternKind.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogic.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::mission::common {

class MissionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionLogic";
  virtual ~MissionLogic() = default;

  // "[RegularMissionLogic id: 12]" and the like.
  virtual std::string toString() const = 0;
  virtual bool isRepeatMission() const = 0;
  virtual bool isHiddenMission() const = 0;
  virtual lang::Option<lang::Int> getTriggerQuestRank() const = 0;
  virtual lang::Option<quest::id::QuestRangeReferenceIdKind> getTriggerQuestRange() const = 0;
  virtual lang::Option<master::generated::ItemId> getTriggerItemId() const = 0;
  virtual lang::Option<master::generated::EquipmentId> getTriggerEquipmentId() const = 0;
  // ClientError 2530 for a number no stage has.
  virtual std::shared_ptr<MissionStageLogic> getStageAt(lang::Int stage) const = 0;
  virtual std::string getSourceName() const = 0;
  // Milliseconds left at `now`, or none without an end.
  virtual lang::Option<double> getRemainingTime(time::AppTime now) const = 0;
  virtual double getProgress() const = 0;
  virtual const MissionPatternKind& getMissionPattern() const = 0;
  // The last of the completed stages that precede the first open one.
  virtual lang::Option<std::shared_ptr<MissionStageLogic>> getLastCompletedStage() const = 0;
  virtual const id::MissionIdKind& getIdKind() const = 0;
  virtual const std::vector<std::string>& getDisplayTags() const = 0;
  // The first open stage, or the last stage once all are completed.
  virtual std::shared_ptr<MissionStageLogic> getCurrentStage() const = 0;
  // Ascending by stage number; the mission's own list.
  virtual const std::vector<std::shared_ptr<MissionStageLogic>>& getAllStages() const = 0;
  // Both bounds inclusive, an absent bound open.
  virtual bool duringShowPeriod(time::AppTime now) const = 0;
  virtual bool duringEnablePeriod(time::AppTime now) const = 0;
};

}  // namespace vavuzav::common::data::mission::common
