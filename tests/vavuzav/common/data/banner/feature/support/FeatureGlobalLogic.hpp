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
  vavuzav::common::time::TimeRange getMultiPickupEventPeriod(lang::Int id) const override { return pickups.at(id); }
  vavuzav::common::time::TimeRange getCollectItemEventPeriod(lang::Int id) const override { return collects.at(id); }
  lang::Option<vavuzav::common::time::TimeRange> getPlayableTimeRange(
      const vavuzav::common::data::quest::event::EventIdKind& event) const override {
    const auto it = playable.find(lang::show(event));
    if (it == playable.end()) throw vavuzav::error::ClientError(8601, "no event " + lang::show(event));
    return it->second;
  }
  vavuzav::common::data::banner::BannerImageLogic getBannerImageLogic(
      const vavuzav::common::data::quest::event::EventIdKind& event) const override {
    return {eventBannerImages.at(lang::show(event)), getPlayableTimeRange(event), global};
  }
  bool isSpecialExchangeCampaignAvailableScene(lang::Int id, vavuzav::common::time::AppTime) const override {
    return campaigns.at(id);
  }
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
  FeatureGlobalLogic() {
    putConfig(*assets, {{"growth_fund_unlock_chapter", "0"}, {"max_virtual_money", "100000"}});
    // Not owning: the events live inside this object.
    events.global = std::shared_ptr<vavuzav::context::global::GlobalLogicForDataLogic>(std::shared_ptr<void>(), this);
  }
  vavuzav::common::time::AppTime getTime() override { return now; }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return assets;
  }
  // Every system is locked while the tutorial runs.
  bool isGameSystemUnlocked(std::string_view name) const override {
    return !tutorial && !locked.contains(std::string(name));
  }
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return challengePoints_;
  }
  std::shared_ptr<const vavuzav::common::data::player::PlayerLogic> get_player() const override {
    return world.makePlayer();
  }
  // Made anew at every call, over the table and the counts as they are.
  const payment::PaymentLogic& getPaymentLogic() const override {
    payment_.emplace(assets, purchases);
    return *payment_;
  }
  std::vector<payment::PaymentItemResponse> getSimplePaymentItemList() const override { return storeItems; }
  const feature::GachaRepositoryForFeatureTransition& getGachaBanners() const override { return gachas; }
  const feature::EventRepositoryForFeatureTransition& getLinkedEvents() const override { return events; }

  // The store-product table from its rows by id.
  void putProducts(const std::vector<std::pair<std::string, payment::AndroidPaymentValues>>& rows) {
    std::vector<std::string> names{"#id"};
    for (const auto name : payment::AndroidPaymentValues::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, payment::AndroidPaymentValues>> keyed;
    for (const auto& [id, row] : rows) keyed.push_back({{id}, row});
    assets->put<payment::AndroidPaymentTable>(csvSource<payment::AndroidPaymentValues>(names, keyed));
  }
  // A store item of the product over [start, end] in Unix seconds.
  void offer(std::string id, double startSeconds, double endSeconds) {
    payment::PaymentItemResponse item;
    item.store_product_id = {std::move(id)};
    item.start_time = {startSeconds};
    item.end_time = {endSeconds};
    storeItems.push_back(std::move(item));
  }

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
inline payment::AndroidPaymentValues productRow(const std::string& start, const std::string& end,
                                                lang::Option<std::string> feature = lang::None,
                                                lang::Option<payment::PurchaseRestrictionPeriod> limit = lang::None,
                                                lang::Int requiredMainQuest = 0) {
  payment::AndroidPaymentValues v;
  v.name = "product";
  v.start_time = serverAt(start);
  v.end_time = serverAt(end);
  v.feature = std::move(feature);
  v.purchase_restriction_period = std::move(limit);
  v.required_main_quest_id = requiredMainQuest;
  return v;
}

}  // namespace vztest
