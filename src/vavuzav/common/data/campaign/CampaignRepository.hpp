#pragma once
// The campaigns over their two master tables: for one quest at one time,
// every reward and stamina row in force that covers the quest, folded into
// one value. Keeps nothing but the container: both tables are read anew
// and a new value is made on every call.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/campaign/CampaignLogic.hpp"
#include "vavuzav/common/data/campaign/CampaignRepeatKindFwd.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::campaign {

class CampaignRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.campaign.CampaignRepository";

  // Reads no table until asked.
  explicit CampaignRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  virtual ~CampaignRepository() = default;

  // 8013 when either table is not loaded.
  virtual CampaignLogic getCampaignForQuest(const quest::id::QuestIdGroupKind& questId, time::AppTime time);
  // Compared in whole milliseconds, both ends inclusive; a weekly rule also
  // wants the weekday of time - its reset offset on the server-zone
  // calendar (a day outside 0 to 6 never holds).
  static bool isAppTimeWithinRepeatKind(const CampaignRepeatKind& repeat, time::AppTime time);

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 protected:
  // For substitutes that answer the campaigns themselves.
  CampaignRepository() = default;
};

}  // namespace vavuzav::common::data::campaign
