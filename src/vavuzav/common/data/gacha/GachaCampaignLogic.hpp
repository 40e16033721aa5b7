#pragma once
// One gacha campaign over its row: a period, a kind (1 a once draw, 2 a
// ten-times draw) and the banners it covers. The server keeps a count per
// campaign and banner; the campaign applies to a banner only while that
// count is above 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignDataFwd.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignValuesFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/GachaCampaignId.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gacha {

class GachaCampaignLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaCampaignLogic";

  // 8601 for an id without a row.
  GachaCampaignLogic(master::generated::GachaCampaignId id,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const std::string& get_title() const;
  time::AppTime get_startTime() const;
  time::AppTime get_endTime() const;
  lang::Int get_kind() const;
  std::vector<master::generated::GachaId> getGachaIds() const;
  bool isOnce() const { return get_kind() == 1; }
  bool isTenTimes() const { return get_kind() == 2; }

  // Whole seconds, both bounds included; 2044 for an end before the start.
  bool isWithinPeriod(time::AppTime now) const;
  bool has(master::generated::GachaId gachaId) const;
  bool isAvailable(master::generated::GachaId gachaId, time::AppTime now) const {
    return has(gachaId) && isWithinPeriod(now);
  }
  // The count of the first record of this campaign and banner; 0 for a
  // banner the campaign does not list or no record names.
  lang::Int getCount(master::generated::GachaId gachaId, const std::vector<GachaCampaignData>& campaignList) const;

  const master::generated::GachaCampaignId id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<const GachaCampaignValues> values;
};

}  // namespace vavuzav::common::data::gacha
