#pragma once
// The mission model every category shares: its identity, its row, its
// stages ascending by stage number and the progress it was built for. A
// mission owns its stages; they refer back to it weakly, so it is always
// held by a shared pointer (made by its category's create).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardValues.hpp"
#include "vavuzav/common/data/mission/common/MissionValues.hpp"

namespace vavuzav::common::data::mission::common {

class MissionNameTemplate;
class MissionStageLogicImpl;

class MissionLogicImpl : public MissionLogic, public std::enable_shared_from_this<MissionLogicImpl> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.MissionLogicImpl";
  static constexpr lang::Int STAGE_NOT_FOUND = 2530;

  MissionLogicImpl(id::MissionIdKind idKind, std::string_view className, MissionValues missionValues,
                   double progress);

  std::string toString() const override;
  bool isRepeatMission() const override { return missionValues.is_repeat; }
  bool isHiddenMission() const override { return missionValues.is_hidden_mission; }
  lang::Option<lang::Int> getTriggerQuestRank() const override { return missionValues.quest_rank_id; }
  lang::Option<quest::id::QuestRangeReferenceIdKind> getTriggerQuestRange() const override {
    return missionValues.quest_kind;
  }
  lang::Option<master::generated::ItemId> getTriggerItemId() const override { return missionValues.item_id; }
  lang::Option<master::generated::EquipmentId> getTriggerEquipmentId() const override {
    return missionValues.equipment_id;
  }
  std::shared_ptr<MissionStageLogic> getStageAt(lang::Int stage) const override;
  std::string getSourceName() const override { return missionValues.name; }
  // max(0, enable end - now), none without an enable end.
  lang::Option<double> getRemainingTime(time::AppTime now) const override;
  double getProgress() const override { return progress; }
  const MissionPatternKind& getMissionPattern() const override { return missionValues.mission_pattern; }
  lang::Option<std::shared_ptr<MissionStageLogic>> getLastCompletedStage() const override;
  const id::MissionIdKind& getIdKind() const override { return idKind; }
  const std::vector<std::string>& getDisplayTags() const override { return missionValues.display_tags; }
  // A mission without stage rows has no current stage: ClientError 2530
  // for stage 1.
  std::shared_ptr<MissionStageLogic> getCurrentStage() const override;
  const std::vector<std::shared_ptr<MissionStageLogic>>& getAllStages() const override { return stageLogics; }
  bool duringShowPeriod(time::AppTime now) const override;
  bool duringEnablePeriod(time::AppTime now) const override;

  id::MissionIdKind idKind;
  std::string className;
  MissionValues missionValues;
  std::vector<std::shared_ptr<MissionStageLogic>> stageLogics;
  double progress;

 protected:
  // A stage over each row, in table order, referring to this mission; the
  // stages are then kept ascending by number. Returns the table-order list.
  std::vector<std::shared_ptr<MissionStageLogicImpl>> buildStages(
      const std::vector<std::pair<lang::Int, MissionRewardValues>>& rows,
      const std::shared_ptr<const MissionNameTemplate>& missionNameTemplate);
  // Sorts the given stages by number into stageLogics.
  void keepSorted(std::vector<std::shared_ptr<MissionStageLogic>> tableOrder);
};

}  // namespace vavuzav::common::data::mission::common
