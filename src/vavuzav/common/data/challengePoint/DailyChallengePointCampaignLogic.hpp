#pragma once
// One campaign of a daily challenge point counter over its row: its period
// (whole seconds, both ends inclusive) and the additional point the master
// data states. What a player is actually granted is the saved entry's.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::challengePoint {

class DailyChallengePointCampaignLogic {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.challengePoint.DailyChallengePointCampaignLogic";

  // 8601 for an id without a row.
  DailyChallengePointCampaignLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_dailyChallengePointId() const { return values.daily_challenge_point_id; }
  time::AppTime get_startTime() const { return values.start_time; }
  time::AppTime get_endTime() const { return values.end_time; }
  lang::Int getAdditionalChallengePoint() const { return values.additional_challenge_point; }
  // ClientError 2044 when the end lies before the start.
  time::TimeRange getPeriod() const { return time::TimeRange(values.start_time, values.end_time); }
  bool isWithinCampaign(time::AppTime time) const { return getPeriod().isWithin(time); }

  const lang::Int id;
  const DailyChallengePointCampaignValues values;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::challengePoint
