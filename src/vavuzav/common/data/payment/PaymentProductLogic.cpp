/*
 * Joins a store product's table row with the server's record to decide display, labels and whether
 * it can be bought. The row gives the contents, stone counts and allowed number; the record gives
 * the purchased times and the age flag, so methods needing those throw when no record is joined.
 * canBuy checks the contents against what the player can still take, while canBeBought checks
 * time, stones, age and limit; neither calls the other.
 */
#include "vavuzav/common/data/payment/PaymentProductLogic.hpp"

#include <cstdint>
#include <utility>

#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriod.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::payment {

namespace {

using K = PaymentProductKind;
using R = PurchaseRestrictionPeriod;

// As a noreturn function it can end a branch of a method that must return a value.
[[noreturn]] void bonusCount() { throw error::ClientError(2090, "无法获得豪华登录奖励的个数。"); }

// The record's times replace both ends of the row's period; the two sources are not mixed.
time::TimeRange periodOf(const AndroidPaymentValues& row, const lang::Option<PaymentItemResponse>& response) {
  if (!response.isSome()) return time::TimeRange(row.start_time, row.end_time);
  return time::TimeRange(response.get().start_time.toAppTime(), response.get().end_time.toAppTime());
}

lang::Int allowedOf(const R& limit) {
  return limit.visit([](const auto& c) { return c.value; });
}

}  // namespace

// Members are set in the order the class declares them: period needs values already in place and
// reads response before it is moved into response_. Declaring response_ ahead of period would
// break this.
PaymentProductLogic::PaymentProductLogic(std::shared_ptr<const AndroidPaymentValues> row,
                                         lang::Option<PaymentItemResponse> response)
    : values(std::move(row)), period(periodOf(*values, response)), response_(std::move(response)) {}

// Replaces only the record. The period stays as computed at construction, whatever times the new
// record has.
void PaymentProductLogic::setResponse(PaymentItemResponse response) { response_ = lang::Some(std::move(response)); }

const PaymentItemResponse& PaymentProductLogic::get_response() const {
  if (!response_.isSome()) throw error::ClientError(4513, "PaymentItemResponse未设置");
  return response_.get();
}

// Two failures are kept apart: 4513 when there is no record, 4505 with the caller's message when
// the record has no count.
lang::Int PaymentProductLogic::purchasedTimes(const char* missing) const {
  const auto& times = get_response().purchased_times;
  if (!times.isSome()) throw error::ClientError(4505, missing);
  return times.get();
}

std::vector<PaymentProductKind> PaymentProductLogic::getProductKinds() const {
  std::vector<PaymentProductKind> kinds;
  // Empty columns are skipped, so with only kind1 and kind4 filled the list has two entries and an
  // index does not tell the column.
  for (const auto* k : {&values->kind1, &values->kind2, &values->kind3, &values->kind4, &values->kind5, &values->kind6}) {
    if (k->isSome()) kinds.push_back(k->get());
  }
  return kinds;
}

bool PaymentProductLogic::containsBonus() const {
  for (const auto& k : getProductKinds()) {
    if (k.getIf<K::Bonus>()) return true;
  }
  return false;
}

lang::Int PaymentProductLogic::extractProductCount(const PaymentProductKind& kind) const {
  // This sum wraps on overflow, unlike the 64-bit sums used for the limit checks.
  if (kind.getIf<K::Stone>()) return lang::wrapAdd(values->charge_vmoney_num, values->free_vmoney_num);
  if (const auto* item = kind.getIf<K::Item>()) return item->count;
  if (kind.getIf<K::Bonus>()) bonusCount();
  if (const auto* exp = kind.getIf<K::Exp>()) return exp->count;
  if (const auto* mana = kind.getIf<K::FreeMana>()) return mana->count;
  if (kind.getIf<K::MonthsCard>()) return 1;
  // A kind without a branch above is read as StarCrumb, so a new kind needs its own test before
  // this line.
  return kind.as<K::StarCrumb>().count;
}

bool PaymentProductLogic::canBuy(const player::PlayerLogic& player) const {
  for (const auto& kind : getProductKinds()) {
    if (kind.getIf<K::Stone>()) {
      // Summed exactly: stones past 32 bits must not wrap into room the
      // player lacks.
      const std::int64_t stones = player.getExactVirtualMoney() + values->charge_vmoney_num + values->free_vmoney_num;
      if (stones > player.getConfig().maxVirtualMoney()) return false;
    } else if (const auto* item = kind.getIf<K::Item>()) {
      if (!player.canGetItem(item->id, item->count)) return false;
    } else if (const auto* mana = kind.getIf<K::FreeMana>()) {
      if (!player.canGetMana(mana->count)) return false;
    } else if (kind.getIf<K::Bonus>()) {
      bonusCount();
    } else if (kind.getIf<K::MonthsCard>()) {
      // Contents after the card are not checked: a card followed by a Bonus gives true, while a
      // Bonus before the card throws 2090. Kinds without a branch here, such as Exp, do not refuse
      // the purchase.
      return true;
    }
  }
  return true;
}

lang::Option<item::ItemLogic> PaymentProductLogic::getCultivatePack(
    const context::global::GlobalLogicForSection& globalLogic) const {
  for (const auto& kind : getProductKinds()) {
    if (const auto* content = kind.getIf<K::Item>()) {
      auto item = globalLogic.getItem(content->id.value);
      if (!item.get_selectBonusId().empty()) return lang::Some(std::move(item));
    } else if (kind.getIf<K::Bonus>()) {
      bonusCount();
    }
  }
  return lang::None;
}

bool PaymentProductLogic::shouldOpenStoneBuyDetailDialog() const {
  if (isSalePack()) return true;
  // Stones plus an item make two contents and open the dialog; stones alone do not, and a Bonus
  // among them keeps it closed.
  return getProductKinds().size() >= 2 && !containsBonus();
}

bool PaymentProductLogic::shouldDisplaySellTime() const {
  const auto& limit = values->purchase_restriction_period;
  return limit.isSome() && (limit.get().getIf<R::Daily>() || limit.get().getIf<R::Periodically>());
}

bool PaymentProductLogic::isDisplayable(const player::PlayerLogic& player) const {
  if ((isLaiteFund() || isMainQuestFund() || isEXQuestFund()) && !player.canUnLockGrowthFund()) return false;
  // Called for its 4513 alone: a product without a record fails here even when it has no limit to
  // compare. A locked fund has already returned false.
  get_response();
  const auto& limit = values->purchase_restriction_period;
  // A used-up monthly limit stays listed (and cannot be bought); the
  // others drop out once used up.
  if (!limit.isSome() || limit.get().getIf<R::Monthly>()) return true;
  // With 3 allowed, 2 bought keeps the product listed and 3 drops it.
  return allowedOf(limit.get()) > purchasedTimes("未指定购买次数");
}

lang::Option<PurchaseRestrictionPeriodLabel> PaymentProductLogic::getPurchaseLabel() const {
  const auto& limit = values->purchase_restriction_period;
  if (!limit.isSome()) return lang::None;
  const lang::Int bought = purchasedTimes("未指定可购买次数");
  using L = PurchaseRestrictionPeriodLabel;
  const auto& l = limit.get();
  const lang::Int allowed = allowedOf(l);
  if (l.getIf<R::Permanently>()) return lang::Some(L{L::Permanently{bought, allowed}});
  if (l.getIf<R::Monthly>()) return lang::Some(L{L::Monthly{bought, allowed}});
  if (l.getIf<R::Daily>()) return lang::Some(L{L::Daily{bought, allowed}});
  if (l.getIf<R::Periodically>()) return lang::Some(L{L::Periodically{bought, allowed}});
  // The limit kind not tested above ends here; canBeBought closes with the same fallthrough.
  return lang::Some(L{L::Monthly0{bought, allowed}});
}

StoneBuyableState PaymentProductLogic::canBeBought(const player::PlayerLogic& player, const config::ConfigLogic& config,
                                                   time::AppTime now) const {
  // The end is a whole second and now is not cut: a millisecond after the
  // end second is over, although isWithinPeriod still holds then.
  if (period.endTime() < now) return StoneBuyableState::TimeLimit;
  const std::int64_t stones = player.getExactVirtualMoney() + values->charge_vmoney_num + values->free_vmoney_num;
  // Reaching the maximum exactly is allowed: with a maximum of 1000 and 900 held, 60 charged and
  // 40 free stones pass, 61 and 40 do not.
  if (config.maxVirtualMoney() < stones) return StoneBuyableState::StoneMax;
  // The record is first needed here, so an ended product answers TimeLimit even without one.
  if (get_response().age_limit) return StoneBuyableState::MonthlyLimit;
  const auto& limit = values->purchase_restriction_period;
  if (!limit.isSome()) return StoneBuyableState::Possible;
  const lang::Int bought = purchasedTimes("未指定购买次数");
  const auto& l = limit.get();
  if (allowedOf(l) > bought) return StoneBuyableState::Possible;
  // Past this point the limit is used up and its kind picks the state. isDisplayable already
  // returns false for a used-up permanent limit, so asking about one is treated as an error.
  if (l.getIf<R::Permanently>()) {
    throw error::ClientError(4506, "如果具有永久购买限制的商品没有库存，则不会显示");
  }
  if (l.getIf<R::Monthly>()) return StoneBuyableState::MonthlyItemLimit;
  if (l.getIf<R::Daily>()) return StoneBuyableState::DailyItemLimit;
  if (l.getIf<R::Periodically>()) return StoneBuyableState::PeriodicallyLimit;
  return StoneBuyableState::Monthly0ItemLimit;
}

}  // namespace vavuzav::common::data::payment
