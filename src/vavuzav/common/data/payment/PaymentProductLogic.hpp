#pragma once
// One store product bought for real money: its row of the store-product
// table joined with the server's record of it for the player. Decides
// whether it is shown, whether it can be bought now and why not, the label
// of its purchase limit and what each content gives; the platform store
// and the server perform the purchase.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/payment/AndroidPaymentValues.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/payment/PaymentProductKind.hpp"
#include "vavuzav/common/data/payment/PaymentProductPeek.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriodLabel.hpp"
#include "vavuzav/common/data/payment/StoneBuyableState.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::common::data::config {
class ConfigLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}
namespace vavuzav::common::data::item {
class ItemLogic;
}
namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::payment {

class PaymentProductLogic final : public PaymentProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.payment.PaymentProductLogic";

  // The period is the record's (seconds) when one is joined, else the
  // row's; 2044 for an end before the start.
  PaymentProductLogic(std::shared_ptr<const AndroidPaymentValues> values, lang::Option<PaymentItemResponse> response);

  void setResponse(PaymentItemResponse response);
  // 4513 when no record is joined.
  const PaymentItemResponse& get_response() const;

  const std::string& get_title() const override { return values->name; }
  const std::string& get_description() const override { return values->text; }
  const std::string& get_detailDescription() const { return values->detail; }
  const std::string& get_thumbnailPath() const override { return values->thumbnail_id; }
  lang::Int get_price() const override { return values->price; }
  lang::Int get_paidVirtualMoney() const override { return values->charge_vmoney_num; }
  lang::Int get_freeVirtualMoney() const override { return values->free_vmoney_num; }
  lang::Int get_pageKind() const { return values->page_kind; }
  lang::Int get_listOrder() const { return values->list_order; }
  lang::Int get_requiredMainQuestId() const { return values->required_main_quest_id; }
  const master::generated::StoreProductId& get_id() const override { return get_response().store_product_id; }
  bool get_isAlert() const { return get_response().monthly_alert; }
  bool get_ageLimit() const override { return get_response().age_limit; }

  const time::TimeRange& getPeriod() const noexcept { return period; }
  time::AppTime get_startTime() const override { return period.startTime(); }
  time::AppTime get_endTime() const override { return period.endTime(); }
  bool isWithinPeriod(time::AppTime now) const { return period.isWithin(now); }

  bool isMonthCard() const { return isFeature("MonthCard"); }
  bool isWeekCard() const { return isFeature("WeeklyBonus"); }
  bool isSalePack() const { return isFeature("SalePack"); }
  bool isMiniMonthCard() const { return isFeature("MiniMonthCard"); }
  bool isLaiteFund() const { return isFeature("LaiteFund"); }
  bool isMainQuestFund() const { return isFeature("MainQuestFund"); }
  bool isEXQuestFund() const { return isFeature("EXQuestFund"); }

  std::vector<PaymentProductKind> getProductKinds() const;
  bool containsBonus() const;
  // 2090 for a premium login bonus, whose count the client cannot know.
  lang::Int extractProductCount(const PaymentProductKind& kind) const;

  // Whether the player can take every content; a month card ends the walk.
  bool canBuy(const player::PlayerLogic& player) const;
  // The first item content that lets the player choose a bonus (its
  // select-bonus id is not empty), asked of the facade; none without one.
  // 2090 for a premium login bonus met before it.
  lang::Option<item::ItemLogic> getCultivatePack(const context::global::GlobalLogicForSection& globalLogic) const;
  bool shouldOpenStoneBuyDetailDialog() const;
  bool shouldDisplaySellTime() const;
  bool isDisplayable(const player::PlayerLogic& player) const;
  lang::Option<PurchaseRestrictionPeriodLabel> getPurchaseLabel() const;
  // Period end, stone maximum, age limit, purchase limit, in that order.
  StoneBuyableState canBeBought(const player::PlayerLogic& player, const config::ConfigLogic& config,
                                time::AppTime now) const;

  const std::shared_ptr<const AndroidPaymentValues> values;

 private:
  bool isFeature(std::string_view name) const { return values->feature.isSome() && values->feature.get() == name; }
  lang::Int purchasedTimes(const char* missing) const;

  time::TimeRange period;
  lang::Option<PaymentItemResponse> response_;
};

}  // namespace vavuzav::common::data::payment
