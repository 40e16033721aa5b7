#pragma once
// What a campaign does to a stamina cost and to reward amounts. A reward is
// never negative: a negative experience fails (2269, as the server would
// refuse it), negative item counts and mana become 0, and amounts beyond
// the 32-bit range stop at its top.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/campaign/CampaignLogic.hpp"

namespace vavuzav::common::data::campaign {

struct CampaignTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignTools";
  // ClientError: a character experience below 0.
  static constexpr lang::Int NEGATIVE_EXP = 2269;

  static bool hasStaminaConsumption(const CampaignLogic& campaign) { return campaign.staminaCostRate.isSome(); }
  // Without a rate the cost unchanged; with rate r, 0 when r or the cost is
  // 0, otherwise the tolerant floor of cost x r, raised to 1 when that is
  // 0 or less.
  static lang::Int applyStaminaConsumptionRate(const CampaignLogic& campaign, lang::Int cost);
  // count x m.
  static lang::Int applyItemRewardRate(const CampaignLogic& campaign, lang::Int count);
  // The plain ceiling of exp x r, as the server grants it (no tolerance:
  // 100 x 1.1 gives 111).
  static lang::Int applyExpRewardRate(const CampaignLogic& campaign, lang::Int exp);
  // The plain ceiling of mana x r.
  static lang::Int applyManaRewardRate(const CampaignLogic& campaign, lang::Int mana);
};

}  // namespace vavuzav::common::data::campaign
