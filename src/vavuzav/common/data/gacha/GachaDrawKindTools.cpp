/*
 * Sorts draw kinds by fixed lists and keeps no state. Each predicate answers one question alone,
 * so one kind may satisfy several: OnceTicket is both a once kind and a ticket kind. paymentType
 * joins the free, ticket and paid-only predicates into a single answer, while the draw count rests
 * on isOnce alone. A kind that stands in none of the lists counts as ten draws paid with any
 * virtual money.
 */
#include "vavuzav/common/data/gacha/GachaDrawKindTools.hpp"

namespace vavuzav::common::data::gacha {

bool GachaDrawKindTools::isOnce(GachaDrawKind kind) noexcept {
  return kind == GachaDrawKind::Once || kind == GachaDrawKind::OnceTicket || kind == GachaDrawKind::OncePerDay ||
         kind == GachaDrawKind::WildcardOnceCharacterTicket || kind == GachaDrawKind::FreeOnce ||
         kind == GachaDrawKind::WildcardOnceEquipmentTicket;
}

bool GachaDrawKindTools::isPaidOnly(GachaDrawKind kind) noexcept {
  return kind == GachaDrawKind::OncePerDay || kind == GachaDrawKind::TenTimesPerAccount;
}

bool GachaDrawKindTools::isTicket(GachaDrawKind kind) noexcept {
  return kind == GachaDrawKind::OnceTicket || kind == GachaDrawKind::TenTimesTicket ||
         kind == GachaDrawKind::WildcardTenTimesCharacterTicket || kind == GachaDrawKind::WildcardOnceCharacterTicket ||
         kind == GachaDrawKind::WildcardOnceEquipmentTicket || kind == GachaDrawKind::WildcardTenTimesEquipmentTicket ||
         kind == GachaDrawKind::CrazyTenTimesTicket;
}

bool GachaDrawKindTools::isFree(GachaDrawKind kind) noexcept {
  return kind == GachaDrawKind::FreeTenTimes || kind == GachaDrawKind::FreeOnce;
}

// The three lists share no kind, so the order of the tests does not change the result. Once fails
// all three and ends as VirtualMoney.
GachaPaymentType GachaDrawKindTools::paymentType(GachaDrawKind kind) noexcept {
  if (isFree(kind)) return GachaPaymentType::Free;
  if (isTicket(kind)) return GachaPaymentType::Ticket;
  if (isPaidOnly(kind)) return GachaPaymentType::PaidOnly;
  return GachaPaymentType::VirtualMoney;
}

// There is no check for an unknown value: whatever is not Once becomes FreeTenTimes.
GachaDrawKind GachaFreeDrawKindTools::getGachaDrawKind(GachaFreeDrawKind kind) noexcept {
  return kind == GachaFreeDrawKind::Once ? GachaDrawKind::FreeOnce : GachaDrawKind::FreeTenTimes;
}

}  // namespace vavuzav::common::data::gacha
