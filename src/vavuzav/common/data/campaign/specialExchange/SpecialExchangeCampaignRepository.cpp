/*
 * Builds campaign logics from the keys of the master table, filters them by a test at a given time
 * and sorts the ones to offer. The list queries start from getSpecialExchangeCampaigns and pass
 * through keep; the expired ticket and available scene queries then go through byPriority. The
 * queries by type filter the list that is already sorted, so they need no second sort. No campaign
 * is kept between calls: the object holds just the asset container, the player's status and the
 * table.
 */
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignRepository.hpp"

#include <algorithm>
#include <utility>

namespace vavuzav::common::data::campaign::specialExchange {

namespace {

using Campaigns = SpecialExchangeCampaignRepository::Campaigns;

// Moves the passing pointers into a new list in their old order, which lets callers filter before
// or after sorting. The test receives the campaign itself, so no pointer in the list may be null.
template <class Keep>
Campaigns keep(Campaigns campaigns, Keep&& test) {
  Campaigns out;
  for (auto& campaign : campaigns) {
    if (test(*campaign)) out.push_back(std::move(campaign));
  }
  return out;
}

// Three-way comparison for the priority rules: times of 100 and 200 give -1, 200 and 100 give 1,
// equal times give 0.
lang::Int earlier(time::AppTime a, time::AppTime b) {
  const double x = time::AppTime::getTime(a);
  const double y = time::AppTime::getTime(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

// The table is fetched through the member logicAssets, because the parameter has been moved from
// by then. This relies on logicAssets being declared before specialExchangeCampaignTable.
SpecialExchangeCampaignRepository::SpecialExchangeCampaignRepository(
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_,
    std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus_)
    : logicAssets(std::move(logicAssets_)),
      logicStatus(std::move(logicStatus_)),
      specialExchangeCampaignTable(logicAssets->getMasterTable<SpecialExchangeCampaignTable>()) {}

SpecialExchangeCampaignRepository::Campaign SpecialExchangeCampaignRepository::getSpecialExchangeCampaign(
    lang::Int id) const {
  return std::make_shared<SpecialExchangeCampaignLogic>(id, logicAssets, logicStatus);
}

// A campaign whose logic fails to construct, for instance for lack of its type's list, throws out
// of this loop, so the whole list and the queries built on it fail with it.
Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeCampaigns() const {
  Campaigns out;
  for (const lang::Int id : specialExchangeCampaignTable->get_data().rawKeys()) {
    out.push_back(getSpecialExchangeCampaign(id));
  }
  return out;
}

bool SpecialExchangeCampaignRepository::specialExchangeCampaignWithInCampaignPeriod(
    time::AppTime time, const SpecialExchangeCampaignLogic& campaign) {
  return campaign.isWithinCampaignPeriod(time);
}

bool SpecialExchangeCampaignRepository::specialExchangeCampaignWithInExchangePeriod(
    time::AppTime time, const SpecialExchangeCampaignLogic& campaign) {
  return campaign.isWithinExchangePeriod(time);
}

Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeCampaignsWithinCampaignPeriod(
    time::AppTime time) const {
  return keep(getSpecialExchangeCampaigns(), [&](const SpecialExchangeCampaignLogic& c) {
    return specialExchangeCampaignWithInCampaignPeriod(time, c);
  });
}

Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeCampaignsWithinExchangePeriod(
    time::AppTime time) const {
  return keep(getSpecialExchangeCampaigns(), [&](const SpecialExchangeCampaignLogic& c) {
    return specialExchangeCampaignWithInExchangePeriod(time, c);
  });
}

lang::Int SpecialExchangeCampaignRepository::compareSpecialExchangeCampaignAvailableScenePriority(
    time::AppTime time, const SpecialExchangeCampaignLogic& a, const SpecialExchangeCampaignLogic& b) {
  const bool campaignA = a.isWithinCampaignPeriod(time);
  const bool campaignB = b.isWithinCampaignPeriod(time);
  // Two running campaigns are settled here, even on equal ends: the result is then 0, and neither
  // exchange period nor type is looked at.
  if (campaignA && campaignB) return earlier(a.get_campaignEndTime(), b.get_campaignEndTime());
  if (campaignA != campaignB) return campaignA ? -1 : 1;
  // From here on both campaigns lie outside their campaign period.
  const bool exchangeA = a.isWithinExchangePeriod(time);
  const bool exchangeB = b.isWithinExchangePeriod(time);
  if (exchangeA && exchangeB) return earlier(a.get_exchangeEndTime(), b.get_exchangeEndTime());
  if (exchangeA != exchangeB) return exchangeA ? -1 : 1;
  // Reached when neither campaign is within either period. A character campaign whose exchange
  // ended at 300 still precedes an equipment campaign that ended at 200; the end decides only
  // between campaigns of one type.
  if (a.get_type() != b.get_type()) return a.get_type() == SpecialExchangeCampaignType::Character ? -1 : 1;
  return earlier(a.get_exchangeEndTime(), b.get_exchangeEndTime());
}

// One time serves all comparisons of a sort, since a changing time could make the order
// inconsistent. Testing for < 0 makes ties compare as not less, and the stable sort then leaves
// them in table order.
Campaigns SpecialExchangeCampaignRepository::byPriority(Campaigns campaigns, time::AppTime time) const {
  std::stable_sort(campaigns.begin(), campaigns.end(), [time](const Campaign& a, const Campaign& b) {
    return compareSpecialExchangeCampaignAvailableScenePriority(time, *a, *b) < 0;
  });
  return campaigns;
}

Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeCampaignsHavingExpiredTicket(time::AppTime time) const {
  return byPriority(keep(getSpecialExchangeCampaigns(),
                         [&](const SpecialExchangeCampaignLogic& c) { return c.isHavingExpiredTicket(time); }),
                    time);
}

Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeCampaignsAvailableScene(time::AppTime time) const {
  return byPriority(
      keep(getSpecialExchangeCampaigns(), [&](const SpecialExchangeCampaignLogic& c) { return c.isAvailableScene(time); }),
      time);
}

// The scene test is applied only here, so a campaign with another scene still appears in
// getSpecialExchangeCampaignsAvailableScene.
Campaigns SpecialExchangeCampaignRepository::availableOfType(time::AppTime time,
                                                             SpecialExchangeCampaignType type) const {
  return keep(getSpecialExchangeCampaignsAvailableScene(time),
              [&](const SpecialExchangeCampaignLogic& c) { return c.get_type() == type && c.get_scene() == 0; });
}

Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeCharacterCampaignsAvailableScene(
    time::AppTime time) const {
  return availableOfType(time, SpecialExchangeCampaignType::Character);
}

Campaigns SpecialExchangeCampaignRepository::getSpecialExchangeEquipmentCampaignsAvailableScene(
    time::AppTime time) const {
  return availableOfType(time, SpecialExchangeCampaignType::Equipment);
}

}  // namespace vavuzav::common::data::campaign::specialExchange
