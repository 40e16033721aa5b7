#pragma once
// The feature transitions' face of the facade, over hand-set pieces: the
// player of PlayerWorld (growth funds unlocked from the start), the
// store-product table with purchase counts held here, the store's item
// list, gacha banners and events as maps a test fills, and a clock each
// test sets.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/banner/feature/EventRepositoryForFeatureTransition.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointData.hpp"
#include "vavuzav/common/data/banner/feature/GachaRepositoryForFeatureTransition.hpp"
#include "vavuzav/common/data/banner/feature/GlobalLogicForFeatureTransition.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/common/data/payment/PaymentStatusHolder.hpp"
#include "vavuzav/common/data/payment/PaymentTables.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "support/NotAskedGlobalLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vztest {

namespace feature = vavuzav::common::data::banner::feature;
namespace payment = vavuzav::common::data::payment;

struct HeldPurchases final : payment::PaymentStatusHolder {
  lang::Option<std::map<vavuzav::master::generated::StoreProductId, lang::Int>> getPurchasedTimesList() const override {
    return lang::Some(times);
  }
  std::map<vavuzav::master::generated::StoreProductId, lang::Int> times;
};

struct HeldGachas final : feature::GachaRepositoryForFeatureTransition {
  struct Gacha {
    vavuzav::common::time::TimeRange period;
    bool available = true;
  };
  vavuzav::common::time::TimeRange getPeriod(vavuzav::master::generated::GachaId id) const override {
    return gachas.at(id.value).period;
  }
  bool isAvailable(vavuzav::master::generated::GachaId id, const vavuzav::common::data::player::PlayerLogic&,
                   vavuzav::common::time::AppTime) const override {
    return gachas.at(id.value).available;
  }
  std::map<lang::Int, Gacha> gachas;
};

struct HeldEvents final : feature::EventRepositoryForFeatureTransition {
  vavuzav::common::time::TimeRange getMultiPickupEventPeriod(lang::Int id) const override;
  vavuzav::common::time::TimeRange getCollectItemEventPeriod(lang::Int id) const override;
  lang::Option<vavuzav::common::time::TimeRange> getPlayableTimeRange(
      const vavuzav::common::data::quest::event::EventIdKind& event) const override;
  vavuzav::common::data::banner::BannerImageLogic getBannerImageLogic(
      const vavuzav::common::data::quest::event::EventIdKind& event) const override;
  bool isSpecialExchangeCampaignAvailableScene(lang::Int id, vavuzav::common::time::AppTime) const override;
  std::map<lang::Int, vavuzav::common::time::TimeRange> pickups;
  std::map<lang::Int, vavuzav::common::time::TimeRange> collects;
  // By the event's text form, "StoryEvent(3)".
  std::map<std::string, lang::Option<vavuzav::common::time::TimeRange>> playable;
  std::map<std::string, lang::Int> eventBannerImages;
  std::map<lang::Int, bool> campaigns;
  std::shared_ptr<vavuzav::context::global::GlobalLogicForDataLogic> global;
};

class FeatureGlobalLogic final : public NotAskedDataLogic<feature::GlobalLogicForFeatureTransition> {
 public:
  FeatureGlobalLogic();
  ~FeatureGlobalLogic() override;
  vavuzav::common::time::AppTime getTime() override;
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override;
  // Every system is locked while the tutorial runs.
  bool isGameSystemUnlocked(std::string_view name) const override;
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override;
  using NotAskedDataLogic<feature::GlobalLogicForFeatureTransition>::get_player;
  std::shared_ptr<const vavuzav::common::data::player::PlayerLogic> get_player() const override;
  // Made anew at every call, over the table and the counts as they are.
  const payment::PaymentLogic& getPaymentLogic() const override;
  std::vector<payment::PaymentItemResponse> getSimplePaymentItemList() const override;
  const feature::GachaRepositoryForFeatureTransition& getGachaBanners() const override;
  const feature::EventRepositoryForFeatureTransition& getLinkedEvents() const override;

  // The store-product table from its rows by id.
  void putProducts(const std::vector<std::pair<std::string, payment::AndroidPaymentValues>>& rows);
  // A store item of the product over [start, end] in Unix seconds.
  void offer(std::string id, double startSeconds, double endSeconds);

  vavuzav::common::time::AppTime now;
  bool tutorial = false;
  std::set<std::string> locked;
  std::shared_ptr<AbilityAssets> assets = std::make_shared<AbilityAssets>();
  PlayerWorld world{assets};
  HeldPurchases purchases;
  std::vector<payment::PaymentItemResponse> storeItems;
  HeldGachas gachas;
  HeldEvents events;

 private:
  mutable std::optional<payment::PaymentLogic> payment_;
  std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData> challengePoints_;
};

// A store-product row over [start, end] (server-zone texts) with an
// optional feature and purchase limit.
payment::AndroidPaymentValues productRow(const std::string& start, const std::string& end,
                                         lang::Option<std::string> feature = lang::None,
                                         lang::Option<payment::PurchaseRestrictionPeriod> limit = lang::None,
                                         lang::Int requiredMainQuest = 0);

}  // namespace vztest
