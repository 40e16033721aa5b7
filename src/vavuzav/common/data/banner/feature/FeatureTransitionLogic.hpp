#pragma once
// A master row that points the player to one feature (its link kind) for a
// display period found by its pop kind: the common base of home banners,
// secondary banners and guide dialogs. The period is worked out once, at
// construction; every test asks the facade for the time and the state it
// reads at the call.
//
// The main rule (isViewable) serves home banners and guide dialogs, the
// secondary rule (isSecondaryViewable) the secondary banners, which stay
// while a bought feature runs.
#include <memory>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerLinkKind.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerPopKind.hpp"
#include "vavuzav/common/data/banner/feature/GlobalLogicForFeatureTransition.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::banner::feature {

class FeatureTransitionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.FeatureTransitionLogic";
  // A Session pop kind for a link without a period of its own.
  static constexpr lang::Int SESSION_NOT_ALLOWED = 2770;

  // The three growth-fund store products.
  static constexpr std::string_view LAITE_FUND_PRODUCT = "com.kestrun.vt.stonepack_Light";
  static constexpr std::string_view MAIN_QUEST_FUND_PRODUCT = "com.kestrun.vt.stonepack_MAIN";
  static constexpr std::string_view EX_QUEST_FUND_PRODUCT = "com.kestrun.vt.stonepack_EX";

  // 2770 for a Session pop kind with a News, Comic or StoneBuy link; 2044
  // for a Period whose end lies before its start; the linked repository's
  // failures for ids it does not know.
  FeatureTransitionLogic(FeatureBannerLinkKind link, FeatureBannerPopKind popKind,
                         std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic);
  FeatureTransitionLogic(const FeatureTransitionLogic&) = default;
  FeatureTransitionLogic(FeatureTransitionLogic&&) = default;
  FeatureTransitionLogic& operator=(const FeatureTransitionLogic&) = default;
  FeatureTransitionLogic& operator=(FeatureTransitionLogic&&) = default;
  virtual ~FeatureTransitionLogic() = default;

  // None: no limit.
  const lang::Option<time::TimeRange>& getPeriod() const noexcept { return period_; }
  const FeatureBannerLinkKind& getLinkKind() const noexcept { return link_; }
  const FeatureBannerPopKind& getPopKind() const noexcept { return popKind_; }

  // Whether the linked feature's game system is open (none while the
  // tutorial runs, the facade says).
  bool isUnlock() const;
  bool isViewable() const;
  bool isSecondaryViewable() const;
  // Whether buying the store product concerns this row.
  bool isProductRelatedTo(std::string_view productId) const;
  // Whether the store offers the product now: an item of the store's list
  // with that id whose period (seconds, both ends) holds the time in
  // milliseconds.
  bool isPeriodProduc(std::string_view productId) const;

 protected:
  GlobalLogicForFeatureTransition& globalLogic() const { return *globalLogic_; }
  const std::shared_ptr<GlobalLogicForFeatureTransition>& sharedGlobalLogic() const noexcept { return globalLogic_; }

 private:
  lang::Option<time::TimeRange> initializePeriod() const;
  // Steps 1 and 2 of both rules: unlocked and within the period.
  bool isOpenNow(time::AppTime now) const;
  bool isSoldOut(std::string_view productId) const;
  bool isMiniMonthCardRunning(time::AppTime now) const;
  bool canShowGrowthFund() const;
  bool canShowSecondaryGrowthFund() const;
  bool isGachaAvailable(lang::Int gachaId, time::AppTime now) const;
  bool isStoneBuyViewable(std::string_view productId, time::AppTime now) const;

  FeatureBannerLinkKind link_;
  FeatureBannerPopKind popKind_;
  std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic_;
  lang::Option<time::TimeRange> period_;
};

}  // namespace vavuzav::common::data::banner::feature
