// The facade's home banners through the feature transitions' view of it:
// the store rows follow the configuration's store items, a group skips a
// product the kept catalogue counts as bought (until the caches clear),
// and no gacha banner is read while no link names a gacha.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerRepository.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/data/banner/feature/support/FeatureGlobalLogic.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriod.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/PaymentContact.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"

namespace vavuzav::context::global {
namespace {

namespace feature = common::data::banner::feature;
using L = feature::FeatureBannerLinkKind;
using P = feature::FeatureBannerPopKind;
using R = common::data::payment::PurchaseRestrictionPeriod;
using common::time::AppTime;
using vztest::serverAt;

feature::FeatureBannerValues banner(lang::Int order, lang::Int group, lang::Int groupIndex, L link) {
  feature::FeatureBannerValues v;
  v.display_order = order;
  v.group = group;
  v.groupIndex = groupIndex;
  v.link = std::move(link);
  v.pop_kind = P::Period{serverAt("2025-06-01 00:00:00"), serverAt("2025-06-30 00:00:00")};
  return v;
}

// Banners 1 and 3 sell "multi" (three purchases at most), 2 and 4 link the
// news; 3 and 4 are one group. No gacha table is loaded.
struct Home {
  Home() {
    vztest::putConfig(*assets, {{"growth_fund_unlock_chapter", "0"}, {"max_virtual_money", "100000"}});
    common::data::banner::BannerImageValues picture;
    picture.period_kind = common::data::banner::BannerImagePeriodKind::Inherit{};
    picture.home_banner_path = "home/one";
    vztest::putKeyedRows<common::data::banner::BannerImageTable>(
        *assets, std::vector<std::pair<lang::Int, common::data::banner::BannerImageValues>>{{1, picture}});
    const auto stone = L::StoneBuy{{1, {"multi"}}};
    const auto news = L::News{{1}};
    vztest::putKeyedRows<feature::FeatureBannerTable>(
        *assets, std::vector<std::pair<lang::Int, feature::FeatureBannerValues>>{
                     {1, banner(20, 0, 0, stone)}, {2, banner(10, 0, 0, news)}, {3, banner(0, 5, 1, stone)},
                     {4, banner(0, 5, 2, news)}});
    std::vector<std::string> names{"#id"};
    for (const auto name : common::data::payment::AndroidPaymentValues::kFieldNames) names.emplace_back(name);
    assets->put<common::data::payment::AndroidPaymentTable>(vztest::csvSource<common::data::payment::AndroidPaymentValues>(
        names, {{{"multi"}, vztest::productRow("2025-06-01 00:00:00", "2025-06-30 00:00:00", lang::None,
                                               lang::Some(R{R::Permanently{3}}))}}));
    common::data::save::LoadedData loaded;
    loaded.player = std::make_shared<common::data::save::PlayerSaveData>();
    status->loadedData = lang::Some(std::move(loaded));
    status->miscData = lang::Some(common::data::localStore::StoredMiscData{});
    status->applicationOption = lang::Some(common::data::localStore::StoredApplicationOptionData{});
    status->currentTime = lang::Some(clock::ComplexTime(serverAt("2025-06-10 12:00:00"), 0));
    global->setDevConfig(config);
  }
  ~Home() { global->clearCache(); }
  std::vector<lang::Int> viewable() {
    std::vector<lang::Int> ids;
    for (const auto& b : global->getFeatureBannerRepository()->getViewableBanners()) ids.push_back(b.getId());
    return ids;
  }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<reproduce::LogicStatus> status = std::make_shared<reproduce::LogicStatus>();
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(status, assets);
};

TEST(GlobalLogicHome, StoreBannersFollowTheConfiguredStoreItemsAndTheKeptCatalogue) {
  Home h;
  // Nothing offered: every store banner is hidden and the group shows its news.
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{2, 4}));
  h.config->simplePaymentItemList = {{"multi", 0, 4102444800}};
  ASSERT_EQ(h.global->getSimplePaymentItemList().size(), 1u);
  EXPECT_EQ(h.global->getSimplePaymentItemList()[0].end_time.seconds, 4102444800.0);
  EXPECT_TRUE(h.global->getSimplePaymentItemList()[0].purchased_times.isNone());
  h.config->simplePaymentItemList[0].purchased_times = lang::Some(lang::Int{2});
  h.config->simplePaymentItemList[0].age_limit = true;
  EXPECT_EQ(h.global->getSimplePaymentItemList()[0].purchased_times, lang::Some(lang::Int{2}));
  EXPECT_TRUE(h.global->getSimplePaymentItemList()[0].age_limit);
  EXPECT_FALSE(h.global->getSimplePaymentItemList()[0].monthly_alert);
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{1, 2, 3}));
  // Bought once: the kept catalogue does not know until the caches clear.
  h.status->loadedData.get().purchasedTimesList =
      lang::Some(std::map<master::generated::StoreProductId, lang::Int>{{{"multi"}, 1}});
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{1, 2, 3}));
  h.global->clearCache();
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{1, 2, 4}));
}

// What the store answers, kept by the payment contact, is what the store
// banners follow: the product on sale shows them (the group's news gives
// way), an answer without it hides them again.
TEST(GlobalLogicHome, StoreBannersFollowTheStoresAnswer) {
  using Input = ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput;
  Home h;
  const auto contact = std::make_shared<logic::PaymentContact>(*h.global, []() -> logic::ILogicScene* { return nullptr; });
  common::data::payment::PaymentItemResponse multi;
  multi.store_product_id = {"multi"};
  multi.start_time = {AppTime::getTime(serverAt("2025-06-10 00:00:00")) / 1000};
  multi.end_time = {AppTime::getTime(serverAt("2025-06-11 00:00:00")) / 1000};
  contact->itemListInput(Input{Input::Finished{{multi}}});
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{1, 2, 3}));
  // On sale from the next day only: not yet.
  multi.start_time = multi.end_time;
  contact->itemListInput(Input{Input::Finished{{multi}}});
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{2, 4}));
  contact->itemListInput(Input{Input::Finished{{}}});
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{2, 4}));
}

}  // namespace
}  // namespace vavuzav::context::global
