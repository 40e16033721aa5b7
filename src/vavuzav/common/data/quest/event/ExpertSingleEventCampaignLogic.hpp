#pragma once
// One campaign row of an expert single event: the logos and animation frame
// it shows while the challenge-point campaign it names is the counter's
// running one. Its own period is answered but does not decide that.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventCampaignValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

class ExpertSingleEventCampaignLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.ExpertSingleEventCampaignLogic";

  // 8601 without the row or without the challenge-point campaign it names.
  ExpertSingleEventCampaignLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_eventId() const { return values.event_id; }
  lang::Int get_dailyChallengePointCampaignId() const { return values.daily_challenge_point_campaign_id; }
  time::AppTime get_startTime() const { return values.start_time; }
  time::AppTime get_endTime() const { return values.end_time; }
  std::string get_logoImage() const { return values.logo_image; }
  std::string get_folderLogoImage() const { return values.folder_logo_image; }
  lang::Int get_flashFrameReference() const { return values.flash_frame_reference; }
  // ClientError 2044 when the end lies before the start.
  time::TimeRange getPeriod() const { return time::TimeRange(values.start_time, values.end_time); }

  const lang::Int id;
  const ExpertSingleEventCampaignValues values;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const challengePoint::DailyChallengePointCampaignLogic dailyChallengePointCampaignLogic;
};

}  // namespace vavuzav::common::data::quest::event
