#pragma once
#include <string_view>

#include "vavuzav/common/data/gacha/GachaPageKindFwd.hpp"

namespace vavuzav::common::data::gacha {

struct GachaPageKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaPageKindTools";
  // The four ticket pages, TicketOnly included although it has no rules;
  // OneTime and TenTimes are not ticket pages.
  static bool isTicketOnly(const GachaPageKind& kind) noexcept;
};

}  // namespace vavuzav::common::data::gacha
