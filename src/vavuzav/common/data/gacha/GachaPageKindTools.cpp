/*
 * Sorts page kinds into ticket-only and others by testing four alternatives; a kind added later
 * counts as not ticket-only until it is listed here.
 */
#include "vavuzav/common/data/gacha/GachaPageKindTools.hpp"

#include "vavuzav/common/data/gacha/GachaPageKind.hpp"

namespace vavuzav::common::data::gacha {

bool GachaPageKindTools::isTicketOnly(const GachaPageKind& kind) noexcept {
  return kind.is<GachaPageKind::TicketOnly>() || kind.is<GachaPageKind::OneTimeTicketOnly>() ||
         kind.is<GachaPageKind::TenTimesTicketOnly>() || kind.is<GachaPageKind::CrazyTenTimesTicketOnly>();
}

}  // namespace vavuzav::common::data::gacha
