#pragma once
// The campaign in force for one quest at one time, folded from every row
// that covers it: the smallest stamina cost rate and the largest multiplier
// of each reward kind; an absent value means no campaign of that kind.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::campaign {

struct CampaignLogic {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignLogic";

  lang::Option<double> staminaCostRate;
  lang::Option<lang::Int> itemRewardRate;
  lang::Option<double> expRewardRate;
  lang::Option<double> manaRewardRate;
};

}  // namespace vavuzav::common::data::campaign
