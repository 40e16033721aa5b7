#pragma once
// The campaigns as the quest rules ask for them: the one in force for a
// quest at a time, built afresh on every call.
#include <string_view>

#include "vavuzav/common/data/campaign/CampaignLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::campaign {

class CampaignRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignRepository";
  virtual ~CampaignRepository() = default;

  virtual CampaignLogic getCampaignForQuest(const quest::id::QuestIdGroupKind& questId, time::AppTime time) = 0;
};

}  // namespace vavuzav::common::data::campaign
