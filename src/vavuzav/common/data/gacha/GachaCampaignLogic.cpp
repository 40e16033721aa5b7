/*
 * Answers questions about one gacha campaign from its master row, which is fetched once in the
 * constructor. The row gives the period and the gachas that take part; the counts are not held
 * here, and getCount reads them from the records its caller passes in.
 */
#include "vavuzav/common/data/gacha/GachaCampaignLogic.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/gacha/GachaCampaignData.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignValues.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::gacha {

// The table is read through the member `logicAssets` because the parameter has been moved from by
// then. This relies on `logicAssets` being declared before `values` in the class.
GachaCampaignLogic::GachaCampaignLogic(master::generated::GachaCampaignId campaignId,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(campaignId),
      logicAssets(std::move(assets)),
      values(logicAssets->getMasterTable<GachaCampaignTable>()->get_data().get(campaignId.value)) {}

const std::string& GachaCampaignLogic::get_title() const { return values->title; }
time::AppTime GachaCampaignLogic::get_startTime() const { return values->start_time; }
time::AppTime GachaCampaignLogic::get_endTime() const { return values->end_time; }
lang::Int GachaCampaignLogic::get_kind() const { return values->kind; }
std::vector<master::generated::GachaId> GachaCampaignLogic::getGachaIds() const { return values->gacha_id; }

bool GachaCampaignLogic::isWithinPeriod(time::AppTime now) const {
  return time::TimeRange(values->start_time, values->end_time).isWithin(now);
}

bool GachaCampaignLogic::has(master::generated::GachaId gachaId) const {
  return std::find(values->gacha_id.begin(), values->gacha_id.end(), gachaId) != values->gacha_id.end();
}

// A record has to match both campaign and gacha, and the first match wins: records of 2 and 3 for
// the same pair give 2, not 5. Zero can mean a gacha outside the campaign, no record or a recorded
// zero; has() tells the first case apart.
lang::Int GachaCampaignLogic::getCount(master::generated::GachaId gachaId,
                                       const std::vector<GachaCampaignData>& campaignList) const {
  if (!has(gachaId)) return 0;
  for (const auto& record : campaignList) {
    if (record.campaign_id == id && record.gacha_id == gachaId) return record.count;
  }
  return 0;
}

}  // namespace vavuzav::common::data::gacha
