#pragma once
// What the player model needs of the logic status that holds the loaded
// state: the player's server-held options, the campaign and challenge
// point lists (read here, replaced from server answers), the mail flag and
// the battle debug settings it passes on. The campaign and challenge-point
// rules receive the same view.
#include <string_view>
#include <vector>

#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignData.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointData.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignData.hpp"
#include "vavuzav/common/data/option/UserOption.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugSettings.hpp"

namespace vavuzav::common::data::player {

class LogicStatusForPlayerLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.LogicStatusForPlayerLogic";
  virtual ~LogicStatusForPlayerLogic() = default;

  virtual const option::UserOption& getUserOption() const = 0;
  virtual const std::vector<campaign::specialExchange::SpecialExchangeCampaignData>& getSpecialExchangeCampaignList()
      const = 0;
  virtual const std::vector<gacha::GachaCampaignData>& getGachaCampaignList() const = 0;
  virtual const std::vector<challengePoint::DailyChallengePointData>& getDailyChallengePointList() const = 0;
  // Each replaces the held value.
  virtual void applySpecialExchangeCampaignList(
      std::vector<campaign::specialExchange::SpecialExchangeCampaignData> list) = 0;
  virtual void applyMailArrived(bool arrived) = 0;
  virtual void applyGachaCampaignList(std::vector<gacha::GachaCampaignData> list) = 0;
  virtual void applyDailyChallengePointList(std::vector<challengePoint::DailyChallengePointData> list) = 0;
  virtual const ::vavuzav::scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const = 0;

 protected:
  LogicStatusForPlayerLogic() = default;
  LogicStatusForPlayerLogic(const LogicStatusForPlayerLogic&) = default;
  LogicStatusForPlayerLogic& operator=(const LogicStatusForPlayerLogic&) = default;
};

}  // namespace vavuzav::common::data::player
