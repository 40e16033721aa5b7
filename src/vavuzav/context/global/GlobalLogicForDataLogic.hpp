#pragma once
// The facade as the data logics (events, banners, mail) see it.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointData.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}
namespace vavuzav::common::data::payment {
class PaymentLogic;
}
namespace vavuzav::common::data::bossBattle {
class BossBattleRepository;
}
namespace vavuzav::common::data::collectItem {
class CollectItemEventRepository;
}
namespace vavuzav::common::data::challengePoint {
class DailyChallengePointLogic;
}
namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}
namespace vavuzav::common::data::gacha {
class GachaRepositoryPeek;
}
namespace vavuzav::common::data::growthFund {
class GrowthFundLogic;
}
namespace vavuzav::common::data::campaign::specialExchange {
class SpecialExchangeCampaignRepository;
}

namespace vavuzav::context::global {

class GlobalLogicForDataLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForDataLogic";
  virtual ~GlobalLogicForDataLogic() = default;

  virtual common::time::AppTime getTime() = 0;
  virtual std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const = 0;
  // Whether the named game system is open to the player now.
  virtual bool isGameSystemUnlocked(std::string_view name) const = 0;
  // The player's daily challenge point records as the server last sent
  // them, which the counters of the events read at every call.
  virtual const std::vector<common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const = 0;

  // The player model kept for the loaded save record (2000 "尚未登录"
  // without one) and the store-product catalogue kept until the caches
  // clear.
  virtual std::shared_ptr<common::data::player::PlayerLogic> get_player() = 0;
  virtual std::shared_ptr<common::data::payment::PaymentLogic> get_payment() = 0;
  // New on every call: the repositories with the game systems unlocked at
  // the call, the daily challenge point counter of an id, the growth funds.
  virtual std::shared_ptr<common::data::quest::repository::EventRepositoryPeek> getEventRepository() = 0;
  virtual std::shared_ptr<common::data::bossBattle::BossBattleRepository> getBossBattleRepository() const = 0;
  virtual std::shared_ptr<common::data::collectItem::CollectItemEventRepository> getCollectItemEventRepository()
      const = 0;
  virtual std::shared_ptr<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
  getSpecialExchangeCampaignRepository() = 0;
  virtual std::shared_ptr<const common::data::gacha::GachaRepositoryPeek> getGachaRepository() const = 0;
  virtual std::shared_ptr<common::data::growthFund::GrowthFundLogic> getGrowthFund() const = 0;
  virtual std::shared_ptr<common::data::challengePoint::DailyChallengePointLogic> getDailyChallengePoint(
      lang::Int id) = 0;

 protected:
  GlobalLogicForDataLogic() = default;
};

}  // namespace vavuzav::context::global
