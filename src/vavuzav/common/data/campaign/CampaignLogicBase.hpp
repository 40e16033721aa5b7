#pragma once
// The campaign value as the repository folds rows into it, all four values
// absent at first: a stamina rate is replaced only by a strictly smaller
// one, a multiplier only by a strictly greater one of its kind, so the
// rows' order never changes the result.
#include <string_view>

#include "vavuzav/common/data/campaign/CampaignLogic.hpp"
#include "vavuzav/common/data/campaign/CampaignRewardMultiplierKind.hpp"

namespace vavuzav::common::data::campaign {

struct CampaignLogicBase : CampaignLogic {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignLogicBase";

  void setStaminaCostRate(double rate);
  void addRewardMultipliers(const CampaignRewardMultiplierKind& kind);
};

}  // namespace vavuzav::common::data::campaign
