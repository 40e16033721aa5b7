// The draw kinds a banner's page enables, their costs and the free and
// paid split of a cost.
#include <algorithm>
#include <cstdint>
#include <string>

#include "lang/IntSaturate.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/gacha/GachaDrawKindTools.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

namespace {

// 9100 means the page as a whole has no cost rules; 2032 means its rules leave out the kind asked
// for.
constexpr lang::Int kNoRuleCode = 9100;
constexpr lang::Int kDisabledCode = 2032;

// Never returns, so callers need no return after it. The operation is the caller's name as text
// and has to follow a rename by hand.
[[noreturn]] void noRule(const char* operation, const GachaPageKind& page) {
  throw error::ClientError(kNoRuleCode, std::string("TODO xxxxxxxxxx-70885\u3000关于") + operation +
                                            "方法，对扭蛋页面类型:" + lang::show(page) + "的case分支未安装");
}

// The paid part of a cost, exactly: against a negative free balance it
// leaves 32 bits, and a wrapped part would pass a player who is short.
std::int64_t exactCostOfPaidVirtualMoney(const GachaLogic& gacha, const player::PlayerPeek& player,
                                         GachaDrawKind kind) {
  // The cost is asked for first, so a kind the page does not enable throws even where the paid
  // part would be 0.
  const lang::Int cost = gacha.getCost(kind);
  const auto payment = gacha.getPaymentType(kind);
  if (payment == GachaPaymentType::PaidOnly) return cost;
  if (payment != GachaPaymentType::VirtualMoney) return 0;
  const lang::Int free = player.get_freeVirtualMoney();
  // With a cost of 300, a free balance of 120 leaves 180 to pay, and one of -50 leaves 350. The
  // cost is widened before the subtraction so that the second case cannot overflow.
  return free >= cost ? 0 : std::int64_t{cost} - free;
}

// The ticket-only pages for one draw, ten draws and crazy ten draws are separate kinds that do
// have rules, so they must stay out of this list.
bool hasNoRule(const GachaPageKind& page) {
  return page.is<GachaPageKind::TicketOnly>() || page.is<GachaPageKind::OneTime>() ||
         page.is<GachaPageKind::TenTimes>();
}

// Absent and 0 differ: absent means the kind is not enabled, while 0 means it is enabled at no
// cost.
const lang::Option<lang::Int> kAbsent;
// A cost column below 0 would make a free part negative and a shortage
// wrong: a draw never costs less than nothing.
lang::Option<lang::Int> present(lang::Int cost) { return lang::Some(std::max<lang::Int>(cost, 0)); }

}  // namespace

lang::Option<lang::Int> GachaLogic::get_onceCost() const {
  const auto& page = values->page_kind;
  if (hasNoRule(page)) noRule("get_onceCost", page);
  if (const auto* n = page.getIf<GachaPageKind::Normal>()) return present(n->value.once_cost);
  if (page.is<GachaPageKind::OneTimeTicketOnly>()) return present(0);
  return kAbsent;
}

lang::Option<lang::Int> GachaLogic::get_tenTimesCost() const {
  const auto& page = values->page_kind;
  if (hasNoRule(page)) noRule("get_tenTimesCost", page);
  if (const auto* n = page.getIf<GachaPageKind::Normal>()) return present(n->value.ten_times_cost);
  if (page.is<GachaPageKind::TenTimesTicketOnly>() || page.is<GachaPageKind::CrazyTenTimesTicketOnly>()) {
    return present(0);
  }
  return kAbsent;
}

// One answer serves every ticket kind. It depends on the page alone and does not look at whether
// the banner's ticket items are set.
lang::Option<lang::Int> GachaLogic::get_ticketCost() const {
  const auto& page = values->page_kind;
  if (hasNoRule(page)) noRule("get_ticketCost", page);
  if (page.is<GachaPageKind::TenTimesPerAccount>()) return kAbsent;
  return present(0);
}

lang::Option<lang::Int> GachaLogic::get_oncePerDayCost() const {
  const auto& page = values->page_kind;
  if (hasNoRule(page)) noRule("get_oncePerDayCost", page);
  if (const auto* n = page.getIf<GachaPageKind::Normal>()) return present(n->value.daily_payment_cost);
  return kAbsent;
}

lang::Option<lang::Int> GachaLogic::get_tenTimesPerAccountCost() const {
  const auto& page = values->page_kind;
  if (hasNoRule(page)) noRule("get_tenTimesPerAccountCost", page);
  if (const auto* t = page.getIf<GachaPageKind::TenTimesPerAccount>()) {
    return present(t->value.ten_times_per_account_payment_cost);
  }
  return kAbsent;
}

// True for a TenTimesPerAccount page as well, although get_tenTimesCost is absent there.
bool GachaLogic::get_hasTenTimes() const {
  const auto& page = values->page_kind;
  if (hasNoRule(page)) noRule("get_hasTenTimes", page);
  return !page.is<GachaPageKind::OneTimeTicketOnly>();
}

bool GachaLogic::get_isCrazyTenTimesTicketOnly() const {
  return values->page_kind.is<GachaPageKind::CrazyTenTimesTicketOnly>();
}

lang::Option<lang::Int> GachaLogic::getCostWithOption(GachaDrawKind kind) const {
  // Free kinds are answered before the page is read, so they cost 0 even on a page where the other
  // kinds throw 9100.
  if (GachaDrawKindTools::isFree(kind)) return present(0);
  if (GachaDrawKindTools::isTicket(kind)) return get_ticketCost();
  if (kind == GachaDrawKind::Once) return get_onceCost();
  if (kind == GachaDrawKind::TenTimes) return get_tenTimesCost();
  if (kind == GachaDrawKind::OncePerDay) return get_oncePerDayCost();
  if (kind == GachaDrawKind::TenTimesPerAccount) return get_tenTimesPerAccountCost();
  return kAbsent;
}

lang::Int GachaLogic::getCost(GachaDrawKind kind) const {
  const auto cost = getCostWithOption(kind);
  if (!cost) throw error::ClientError(kDisabledCode, "");
  return cost.get();
}

// A TenTimesPerAccount page gives 7, 11 and 8, in that order. A page without rules gives no list
// at all, because the first kind asked for already throws 9100.
std::vector<GachaDrawKind> GachaLogic::getEnableDrawKinds() const {
  std::vector<GachaDrawKind> kinds;
  for (const lang::Int k : kDrawKindOrder) {
    if (isEnabledDrawKind({k})) kinds.push_back({k});
  }
  return kinds;
}

// Does not consult the page, so a kind the banner does not enable still has a count.
lang::Int GachaLogic::getCount(GachaDrawKind kind) const { return GachaDrawKindTools::drawCount(kind); }
GachaPaymentType GachaLogic::getPaymentType(GachaDrawKind kind) const { return GachaDrawKindTools::paymentType(kind); }

lang::Int GachaLogic::getCostOfFreeVirtualMoney(const player::PlayerPeek& player, GachaDrawKind kind) const {
  const lang::Int cost = getCost(kind);
  if (getPaymentType(kind) != GachaPaymentType::VirtualMoney) return 0;
  // A cost of 300 against 120 free gives 120 here and 180 as the paid part. A negative balance is
  // passed on as it is: -50 here and 350 paid, which still add up to 300.
  return std::min(cost, player.get_freeVirtualMoney());
}

// The exact part narrowed to 32 bits: the narrowing keeps the low bits,
// which is the wrap of cost - free.
lang::Int GachaLogic::getCostOfPaidVirtualMoney(const player::PlayerPeek& player, GachaDrawKind kind) const {
  return static_cast<lang::Int>(exactCostOfPaidVirtualMoney(*this, player, kind));
}

// For ticket and free kinds both parts are 0, so the test then only asks that neither balance is
// below 0.
bool GachaLogic::hasEnoughMoney(const player::PlayerPeek& player, GachaDrawKind kind) const {
  return player.get_paidVirtualMoney() >= exactCostOfPaidVirtualMoney(*this, player, kind) &&
         player.get_freeVirtualMoney() >= getCostOfFreeVirtualMoney(player, kind);
}

lang::Int GachaLogic::getShortage(const player::PlayerPeek& player, GachaDrawKind kind) const {
  const std::int64_t paid = exactCostOfPaidVirtualMoney(*this, player, kind);
  const std::int64_t free = getCostOfFreeVirtualMoney(player, kind);
  // Each lack is cut at 0 by itself, so a surplus of one money does not hide a lack of the other.
  // A cost of 300 with 120 free and 100 paid is short by 80. The sum is 0 exactly when
  // hasEnoughMoney is true.
  const std::int64_t shortage = std::max<std::int64_t>(0, paid - player.get_paidVirtualMoney()) +
                                std::max<std::int64_t>(0, free - player.get_freeVirtualMoney());
  // Two differences of 32-bit amounts may sum past the integer range (a
  // negative balance); the shortage is then the largest amount, never a
  // wrapped negative one.
  return lang::saturate(shortage);
}

}  // namespace vavuzav::common::data::gacha
