#pragma once
// The special exchange campaigns over their table and the player's status
// list: every campaign in table order, those within one of their periods,
// and those to offer (available, or holding an expired ticket) in priority
// order at a time. Builds new campaign logics on every call.
//
// Priority, first rule that separates two campaigns: within the campaign
// period before outside it, the earlier campaign end first; then within
// the exchange period, the earlier exchange end first; then character
// before equipment campaigns, the earlier exchange end first. Campaigns
// that rank equal keep their table order.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignLogic.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::campaign::specialExchange {

class SpecialExchangeCampaignRepository {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.campaign.specialExchange.SpecialExchangeCampaignRepository";
  using Campaign = std::shared_ptr<SpecialExchangeCampaignLogic>;
  using Campaigns = std::vector<Campaign>;

  // Fetches the campaign table (8013 when it is not loaded).
  SpecialExchangeCampaignRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                    std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus);

  Campaign getSpecialExchangeCampaign(lang::Int id) const;
  Campaigns getSpecialExchangeCampaigns() const;
  Campaigns getSpecialExchangeCampaignsWithinCampaignPeriod(time::AppTime time) const;
  Campaigns getSpecialExchangeCampaignsWithinExchangePeriod(time::AppTime time) const;
  Campaigns getSpecialExchangeCampaignsHavingExpiredTicket(time::AppTime time) const;
  Campaigns getSpecialExchangeCampaignsAvailableScene(time::AppTime time) const;
  // Of the available list, in its order, the campaigns of the type whose
  // scene is 0.
  Campaigns getSpecialExchangeCharacterCampaignsAvailableScene(time::AppTime time) const;
  Campaigns getSpecialExchangeEquipmentCampaignsAvailableScene(time::AppTime time) const;

  static bool specialExchangeCampaignWithInCampaignPeriod(time::AppTime time,
                                                          const SpecialExchangeCampaignLogic& campaign);
  static bool specialExchangeCampaignWithInExchangePeriod(time::AppTime time,
                                                          const SpecialExchangeCampaignLogic& campaign);
  // -1: a first; 1: b first; 0: equal.
  static lang::Int compareSpecialExchangeCampaignAvailableScenePriority(time::AppTime time,
                                                                        const SpecialExchangeCampaignLogic& a,
                                                                        const SpecialExchangeCampaignLogic& b);

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus;
  const std::shared_ptr<SpecialExchangeCampaignTable> specialExchangeCampaignTable;

 private:
  Campaigns byPriority(Campaigns campaigns, time::AppTime time) const;
  Campaigns availableOfType(time::AppTime time, SpecialExchangeCampaignType type) const;
};

}  // namespace vavuzav::common::data::campaign::specialExchange
