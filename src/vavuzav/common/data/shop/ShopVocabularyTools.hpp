#pragma once
// Small tools over the shop vocabulary: the id inside a product id, the
// count one unit of a product gives, and what the player owns of a price's
// currency with its display data.
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/PriceKind.hpp"
#include "vavuzav/common/data/shop/ProductIdKindFwd.hpp"
#include "vavuzav/common/data/shop/ShopProductKindFwd.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::shop {

struct ProductIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ProductIdKindTools";
  // The row key alone, which does not tell the shop.
  static lang::Int toInt(const ProductIdKind& id);
};

struct ShopProductKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductKindTools";
  static lang::Int getCount(const ShopProductKind& kind);
};

struct PriceKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.PriceKindTools";
  // Stones and mana: paid only when the price takes paid only, else paid
  // and free; bond tokens whatever the flag.
  // The count as a 32-bit value: a paid and free sum past the range wraps.
  static lang::Int getOwnedCurrencyCount(PriceKind kind, bool paidOnly, const player::PlayerPeek& player);
  // The same sum exactly, for deciding whether a price is met: a wrapped
  // sum would tell a player holding more than enough that they are short.
  static std::int64_t getOwnedCurrencyTotal(PriceKind kind, bool paidOnly, const player::PlayerPeek& player);
  static std::string_view getIconPath(PriceKind kind, const context::global::GlobalLogicForSection& global);
  static std::string_view getItemThumbnailPath(PriceKind kind, const context::global::GlobalLogicForSection& global);
  static lang::Int getRarity(PriceKind kind, const context::global::GlobalLogicForSection& global);
};

}  // namespace vavuzav::common::data::shop
