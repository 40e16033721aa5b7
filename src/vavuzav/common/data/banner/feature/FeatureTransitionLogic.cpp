/*
 * Decides whether a row pointing to a feature may be shown. Construction fixes the period from the
 * pop kind or, failing that, from the linked content; both visibility rules then test unlock and
 * period before they branch on pop kind and link. Player, purchase and store state is read through
 * the shared facade at each call, so an answer can change during the life of an object while its
 * period cannot.
 */
#include "vavuzav/common/data/banner/feature/FeatureTransitionLogic.hpp"

#include <string>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundLogic.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/common/data/payment/PaymentProductLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/generated/StoreProductId.hpp"

namespace vavuzav::common::data::banner::feature {

namespace {

using L = FeatureBannerLinkKind;
using P = FeatureBannerPopKind;

master::generated::StoreProductId productIdOf(std::string_view id) { return {std::string(id)}; }

}  // namespace

// initializePeriod() reads the other three members, so period_ must stay declared after them in
// the class: members are initialized in declaration order, not in the order of this list.
FeatureTransitionLogic::FeatureTransitionLogic(FeatureBannerLinkKind link, FeatureBannerPopKind popKind,
                                               std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : link_(std::move(link)), popKind_(std::move(popKind)), globalLogic_(std::move(globalLogic)),
      period_(initializePeriod()) {}

// The pop kind takes precedence: a Period or PaymentProduct row returns before its link is looked
// at, so the link branches serve the Session rows.
lang::Option<time::TimeRange> FeatureTransitionLogic::initializePeriod() const {
  if (const auto* period = popKind_.getIf<P::Period>()) return lang::Some(time::TimeRange(period->start, period->end));
  if (const auto* product = popKind_.getIf<P::PaymentProduct>()) {
    // The master row's period: the store's record is not consulted.
    const auto values = globalLogic_->getPaymentLogic().getPaymentValues(product->value);
    return lang::Some(time::TimeRange(values->start_time, values->end_time));
  }
  const auto& events = globalLogic_->getLinkedEvents();
  if (const auto* boss = link_.getIf<L::BossBattleTop>()) {
    return lang::Some(events.getMultiPickupEventPeriod(boss->value.multi_pickup_event_id));
  }
  if (const auto* collect = link_.getIf<L::CollectItemEvent>()) {
    return lang::Some(events.getCollectItemEventPeriod(collect->value.collect_item_event_id));
  }
  if (const auto* gacha = link_.getIf<L::Gacha>()) {
    return lang::Some(globalLogic_->getGachaBanners().getPeriod({gacha->value.gacha_id}));
  }
  if (const auto* event = link_.getIf<L::Event>()) return events.getPlayableTimeRange(event->value.event);
  // None makes isOpenNow pass on the unlock test alone, so for these links the rules' own tests of
  // funds, card or campaign decide.
  if (link_.is<L::GrowthFund>() || link_.is<L::MiniMonthCard>() || link_.is<L::SpecialExchangeCampaign>()) {
    return lang::None;
  }
  // Throwing here aborts the constructor, so no object exists for such a row. The final return of
  // isSecondaryViewable relies on that.
  throw error::ClientError(SESSION_NOT_ALLOWED, "link指定[" + lang::show(link_) + "]不能设置Session的时间段。");
}

bool FeatureTransitionLogic::isUnlock() const {
  if (link_.is<L::BossBattleTop>()) return globalLogic_->isGameSystemUnlocked("boss_battle");
  if (link_.is<L::CollectItemEvent>()) return globalLogic_->isGameSystemUnlocked("collect_item_event");
  if (link_.is<L::Event>()) return globalLogic_->isGameSystemUnlocked("event");
  // Links not named above have no game system to wait for and count as unlocked.
  return true;
}

bool FeatureTransitionLogic::isOpenNow(time::AppTime now) const {
  if (!isUnlock()) return false;
  // The isNone() test has to come first, since get() needs a period to be there.
  return period_.isNone() || period_.get().isWithin(now);
}

bool FeatureTransitionLogic::isSoldOut(std::string_view productId) const {
  return globalLogic_->getPaymentLogic().isSoldOut(productIdOf(productId));
}

// The card's end is in Unix seconds, compared with the time's seconds and
// their fraction: a card is running up to and at its end.
bool FeatureTransitionLogic::isMiniMonthCardRunning(time::AppTime now) const {
  const auto& card = globalLogic_->get_player()->get_monthly_charge_bonus_info();
  // With an expired_time of 1000, a time of 1000000 ms gives 1000 and the card still runs; 1000001
  // ms gives 1000.001 and it does not.
  return static_cast<double>(card.expired_time) >= time::AppTime::getTime(now) / 1000;
}

bool FeatureTransitionLogic::canShowGrowthFund() const {
  return globalLogic_->get_player()->canShowGrowthFundFeatureBanner();
}

// Unlike the main rule's test, this one hands the player every bonus id of the growth funds,
// collected anew from the assets at each call.
bool FeatureTransitionLogic::canShowSecondaryGrowthFund() const {
  const growthFund::GrowthFundLogic funds(globalLogic_->getLogicAssets());
  return globalLogic_->get_player()->canShowGrowthFundSecondaryFeatureBanner(funds.getAllBonusIds());
}

bool FeatureTransitionLogic::isGachaAvailable(lang::Int gachaId, time::AppTime now) const {
  const auto player = globalLogic_->get_player();
  return globalLogic_->getGachaBanners().isAvailable({gachaId}, *player, now);
}

bool FeatureTransitionLogic::isStoneBuyViewable(std::string_view productId, time::AppTime now) const {
  const auto product = globalLogic_->getPaymentLogic().getPaymentProductById(productIdOf(productId));
  // The store's current list must offer the product before any of the tests below count, so an
  // empty list hides every StoneBuy row that gets here.
  if (!isPeriodProduc(productId)) return false;
  // Funds and the month card are settled by player state and return here, so neither the chapter
  // requirement nor the sold-out test applies to them.
  if (product->isLaiteFund() || product->isMainQuestFund() || product->isEXQuestFund()) return canShowGrowthFund();
  if (product->isMiniMonthCard()) return !isMiniMonthCardRunning(now);
  const lang::Int required = product->get_requiredMainQuestId();
  // A required id of 0 or less means no chapter is needed, and the player is not asked.
  if (required > 0 && !globalLogic_->get_player()->canUnLockChapter(required)) return false;
  return !isSoldOut(productId);
}

bool FeatureTransitionLogic::isViewable() const {
  const auto now = globalLogic_->getTime();
  if (!isOpenNow(now)) return false;
  // For a PaymentProduct row the purchase state alone decides from here on; its link is not
  // consulted.
  if (const auto* product = popKind_.getIf<P::PaymentProduct>()) return !isSoldOut(product->value.value);
  // Gacha and campaign rows are checked for availability only under a Session pop kind. With a
  // Period they show for the whole of it, even if the gacha cannot be drawn.
  const bool session = popKind_.is<P::Session>();
  if (const auto* gacha = link_.getIf<L::Gacha>()) return !session || isGachaAvailable(gacha->value.gacha_id, now);
  if (const auto* stone = link_.getIf<L::StoneBuy>()) return isStoneBuyViewable(stone->value.payment_page_id.value, now);
  if (link_.is<L::GrowthFund>()) return canShowGrowthFund();
  // The opposite of the secondary rule for Session rows: a running card hides the row here and
  // shows it there.
  if (link_.is<L::MiniMonthCard>()) return !isMiniMonthCardRunning(now);
  if (const auto* campaign = link_.getIf<L::SpecialExchangeCampaign>()) {
    return !session || globalLogic_->getLinkedEvents().isSpecialExchangeCampaignAvailableScene(
                           campaign->value.special_exchange_campaign_id, now);
  }
  // News, Comic, BossBattleTop, CollectItemEvent, Event.
  return true;
}

bool FeatureTransitionLogic::isSecondaryViewable() const {
  const auto now = globalLogic_->getTime();
  if (!isOpenNow(now)) return false;
  // A Period row needs no further test here, whereas isViewable still checks funds, card and store
  // offer for it. The link tests below therefore need no session flag.
  if (popKind_.is<P::Period>()) return true;
  if (const auto* product = popKind_.getIf<P::PaymentProduct>()) return !isSoldOut(product->value.value);
  if (const auto* gacha = link_.getIf<L::Gacha>()) return isGachaAvailable(gacha->value.gacha_id, now);
  if (link_.is<L::GrowthFund>()) return canShowSecondaryGrowthFund();
  if (link_.is<L::MiniMonthCard>()) return isMiniMonthCardRunning(now);
  if (const auto* campaign = link_.getIf<L::SpecialExchangeCampaign>()) {
    return globalLogic_->getLinkedEvents().isSpecialExchangeCampaignAvailableScene(
        campaign->value.special_exchange_campaign_id, now);
  }
  // BossBattleTop, CollectItemEvent, Event (a Session row of another link
  // is never built).
  return true;
}

bool FeatureTransitionLogic::isProductRelatedTo(std::string_view productId) const {
  // A PaymentProduct row answers by its own id alone. If it links to GrowthFund, buying a
  // different fund product still gives false.
  if (const auto* product = popKind_.getIf<P::PaymentProduct>()) return productId == product->value.value;
  if (const auto* stone = link_.getIf<L::StoneBuy>()) return productId == stone->value.payment_page_id.value;
  if (link_.is<L::GrowthFund>()) {
    return productId == LAITE_FUND_PRODUCT || productId == MAIN_QUEST_FUND_PRODUCT || productId == EX_QUEST_FUND_PRODUCT;
  }
  return false;
}

bool FeatureTransitionLogic::isPeriodProduc(std::string_view productId) const {
  const double now = time::AppTime::getTime(globalLogic_->getTime());
  // Several entries may carry the same id; one whose period holds the time is enough. An entry
  // from 100 to 200 seconds covers 100000 to 200000 ms, both included.
  for (const auto& item : globalLogic_->getSimplePaymentItemList()) {
    if (item.store_product_id.value == productId && item.start_time.seconds * 1000 <= now &&
        now <= item.end_time.seconds * 1000) {
      return true;
    }
  }
  return false;
}

}  // namespace vavuzav::common::data::banner::feature
