#pragma once
// What a campaign does to a stamina cost.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/campaign/CampaignLogic.hpp"

namespace vavuzav::common::data::campaign {

struct CampaignTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignTools";

  static bool hasStaminaConsumption(const CampaignLogic& campaign) { return campaign.staminaCostRate.isSome(); }
  // Without a rate the cost unchanged; with rate r, 0 when r or the cost is
  // 0, otherwise the tolerant floor of cost x r, raised to 1 when that is
  // 0 or less.
  static lang::Int applyStaminaConsumptionRate(const CampaignLogic& campaign, lang::Int cost);
};

}  // namespace vavuzav::common::data::campaign
