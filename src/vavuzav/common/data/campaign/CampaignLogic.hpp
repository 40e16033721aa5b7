#pragma once
// The campaign in force for one quest at one time: the stamina cost rate
// of the stamina campaigns that cover it (the smallest of their rates),
// none where none does.
#include <string_view>

#include "lang/Option.hpp"

namespace vavuzav::common::data::campaign {

struct CampaignLogic {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignLogic";

  lang::Option<double> staminaCostRate;
};

}  // namespace vavuzav::common::data::campaign
