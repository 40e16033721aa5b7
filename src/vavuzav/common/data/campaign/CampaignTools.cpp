#include "vavuzav/common/data/campaign/CampaignTools.hpp"

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::campaign {

lang::Int CampaignTools::applyStaminaConsumptionRate(const CampaignLogic& campaign, lang::Int cost) {
  if (campaign.staminaCostRate.isNone()) return cost;
  const double rate = campaign.staminaCostRate.get();
  if (rate == 0 || cost == 0) return 0;
  const lang::Int rated = math::tolerantFloor(static_cast<double>(cost) * rate);
  return rated <= 0 ? 1 : rated;
}

}  // namespace vavuzav::common::data::campaign
