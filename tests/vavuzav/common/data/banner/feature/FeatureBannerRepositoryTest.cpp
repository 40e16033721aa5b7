// The home feature banners and the secondary banners: the display order,
// grouped banners after the ungrouped ones, one banner per group that
// sells nothing bought, the pictures (an event's own), and the secondary
// banners in table order.
#include "vavuzav/common/data/banner/feature/FeatureBannerRepository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryRepository.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/data/banner/feature/support/FeatureGlobalLogic.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriod.hpp"

namespace vavuzav::common::data::banner::feature {
namespace {

using L = FeatureBannerLinkKind;
using P = FeatureBannerPopKind;
using vztest::serverAt;
using R = payment::PurchaseRestrictionPeriod;

P june() { return P::Period{serverAt("2025-06-01 00:00:00"), serverAt("2025-06-30 00:00:00")}; }
P may() { return P::Period{serverAt("2025-05-01 00:00:00"), serverAt("2025-05-30 00:00:00")}; }

FeatureBannerValues banner(lang::Int order, lang::Int group, lang::Int groupIndex, L link, P pop = june()) {
  FeatureBannerValues v;
  v.display_order = order;
  v.group = group;
  v.groupIndex = groupIndex;
  v.link = std::move(link);
  v.pop_kind = std::move(pop);
  return v;
}

BannerImageValues picture(const std::string& name) {
  BannerImageValues v;
  v.period_kind = BannerImagePeriodKind::Inherit{};
  v.home_banner_path = "home/" + name;
  return v;
}

// Banner images 1 ("one") and 50 ("event"); the product "multi" may be
// bought three times; the store offers it through June.
struct Home {
  Home() {
    g->now = serverAt("2025-06-10 12:00:00");
    vztest::putKeyedRows<BannerImageTable>(*g->assets, std::vector<std::pair<lang::Int, BannerImageValues>>{
                                                           {1, picture("one")}, {50, picture("event")}});
    g->putProducts({{"multi", vztest::productRow("2025-06-01 00:00:00", "2025-06-30 00:00:00", lang::None,
                                                 lang::Some(R{R::Permanently{3}}))}});
    g->offer("multi", 0, 4102444800);
    g->events.playable["StoryEvent(3)"] = lang::None;
    g->events.eventBannerImages["StoryEvent(3)"] = 50;
  }
  void put(const std::vector<std::pair<lang::Int, FeatureBannerValues>>& rows) {
    vztest::putKeyedRows<FeatureBannerTable>(*g->assets, rows);
  }
  std::vector<lang::Int> viewable() const {
    std::vector<lang::Int> ids;
    for (const auto& b : FeatureBannerRepository(g).getViewableBanners()) ids.push_back(b.getId());
    return ids;
  }
  std::shared_ptr<vztest::FeatureGlobalLogic> g = std::make_shared<vztest::FeatureGlobalLogic>();
};

L news() { return L::News{{1}}; }
L stone() { return L::StoneBuy{{1, {"multi"}}}; }

TEST(FeatureBannerRepositoryTest, UngroupedBannersInDisplayOrderThenOnePerGroup) {
  Home h;
  h.put({{1, banner(10, 0, 0, news())},
         {2, banner(10, 0, 0, news())},   // equal order: the larger id first
         {3, banner(99, 7, 1, news())},   // grouped: after every ungrouped banner
         {4, banner(20, 0, 0, news())},
         {5, banner(30, 0, 0, news(), may())},  // outside its period
         {6, banner(50, 3, 2, news())},
         {7, banner(40, 3, 1, news(), may())},  // the group's first, not viewable: the next takes its place
         {8, banner(60, 7, 2, news())}});
  std::vector<lang::Int> all;
  for (const auto& b : FeatureBannerRepository(h.g).getBanners()) all.push_back(b.getId());
  EXPECT_EQ(all, (std::vector<lang::Int>{3, 8, 6, 7, 5, 4, 2, 1}));
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{4, 2, 1, 6, 3}));
}

TEST(FeatureBannerRepositoryTest, AGroupSkipsABannerOfABoughtProduct) {
  Home h;
  h.put({{1, banner(0, 5, 1, stone())}, {2, banner(0, 5, 2, news())}, {3, banner(0, 0, 0, news())}});
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{3, 1}));
  h.g->purchases.times[{"multi"}] = 1;  // bought, not sold out
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{3, 2}));
  // Only bought banners left: the group adds nothing.
  h.put({{1, banner(0, 5, 1, stone())}, {3, banner(0, 0, 0, news())}});
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{3}));
  h.g->purchases.times.clear();
  EXPECT_EQ(h.viewable(), (std::vector<lang::Int>{3, 1}));
}

TEST(FeatureBannerRepositoryTest, PicturesAndProductIds) {
  Home h;
  h.put({{1, banner(0, 0, 0, L::Event{{quest::event::EventIdKind{quest::event::EventIdKind::StoryEvent{{3}}}}},
                    P::Session{})},
         {2, banner(0, 0, 0, stone())},
         {3, banner(0, 0, 0, news(), P::PaymentProduct{{"multi"}})}});
  const auto banners = FeatureBannerRepository(h.g).getBanners();
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(banners[0].getId(), 3);
  EXPECT_EQ(banners[0].getProductId(), "");  // a product pop kind is no product id
  EXPECT_EQ(banners[0].getBannerImagePath(), "home/one");
  EXPECT_EQ(banners[1].getProductId(), "multi");
  EXPECT_EQ(banners[2].getBannerImagePath(), "home/event");  // the event's own image
}

TEST(FeatureBannerRepositoryTest, AnEmptyTableGivesNoBanner) {
  Home h;
  h.put({});
  EXPECT_TRUE(FeatureBannerRepository(h.g).getBanners().empty());
  EXPECT_TRUE(h.viewable().empty());
}

TEST(FeatureBannerRepositoryTest, SecondaryBannersKeepTableOrderAndTheirOwnPicture) {
  Home h;
  const auto secondary = [](lang::Int image, L link, P pop) {
    FeatureBannerSecondaryValues v;
    v.secondary_banner_image_id = image;
    v.link = std::move(link);
    v.pop_kind = std::move(pop);
    return v;
  };
  // A running mini month card hides the home banner but keeps a Period
  // secondary banner whatever its link.
  h.g->world.save->monthlyChargeBonusInfo.expired_time = 2000000000;
  vztest::putKeyedRows<FeatureBannerSecondaryTable>(
      *h.g->assets, std::vector<std::pair<lang::Int, FeatureBannerSecondaryValues>>{
                        {9, secondary(50, L::MiniMonthCard{{1}}, june())},
                        {2, secondary(1, news(), may())},
                        {5, secondary(1, L::MiniMonthCard{{50}}, P::Session{})}});
  const FeatureBannerSecondaryRepository repository(h.g);
  std::vector<lang::Int> all;
  for (const auto& b : repository.getBannerSecondaryLogics()) all.push_back(b.getId());
  EXPECT_EQ(all, (std::vector<lang::Int>{9, 2, 5}));
  const auto viewable = repository.getViewableBanners();
  ASSERT_EQ(viewable.size(), 2u);
  EXPECT_EQ(viewable[0].getId(), 9);
  EXPECT_EQ(viewable[0].getBannerImagePath(), "home/event");  // not the link's image 1
  EXPECT_EQ(viewable[0].getStartTime(), lang::Some(serverAt("2025-06-01 00:00:00")));
  EXPECT_EQ(viewable[1].getId(), 5);
  EXPECT_EQ(viewable[1].getBannerImagePath(), "home/one");
  EXPECT_TRUE(viewable[1].getStartTime().isNone());
}

}  // namespace
}  // namespace vavuzav::common::data::banner::feature
