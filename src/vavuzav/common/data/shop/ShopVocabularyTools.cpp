/*
 * Turns shop kinds into plain values. Product ids and product kinds are tagged unions read through
 * a visitor, while a price kind picks a balance, a picture path or a rarity through a switch. The
 * price switches share one shape: stones and mana return from their own case, and bond tokens
 * break out to the return after the switch, which therefore also answers for a value outside the
 * listed kinds. No state is kept between calls.
 */
#include "vavuzav/common/data/shop/ShopVocabularyTools.hpp"

#include "vavuzav/common/data/item/ItemConstants.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopProductKind.hpp"

namespace vavuzav::common::data::shop {

lang::Int ProductIdKindTools::toInt(const ProductIdKind& id) {
  // The lambda is instantiated for each alternative, so every alternative must offer value.value
  // with the same result type; one that lacks it stops the build.
  return id.visit([](const auto& c) { return c.value.value; });
}

lang::Int ShopProductKindTools::getCount(const ShopProductKind& kind) {
  return kind.visit([](const auto& c) { return c.count; });
}

std::int64_t PriceKindTools::getOwnedCurrencyTotal(PriceKind kind, bool paidOnly, const player::PlayerPeek& player) {
  switch (kind) {
    case PriceKind::Stone:
      return paidOnly ? player.get_paidVirtualMoney() : player.getExactVirtualMoney();
    case PriceKind::Mana:
      return paidOnly ? player.get_paidMana() : player.getExactMana();
    case PriceKind::BondToken:
      break;
  }
  return player.get_bondToken();
}

// The exact total wrapped to 32 bits (a conversion to a narrower signed
// type keeps the low bits), as the game's sums wrap.
lang::Int PriceKindTools::getOwnedCurrencyCount(PriceKind kind, bool paidOnly, const player::PlayerPeek& player) {
  // For example, an exact total of 2147483648 comes back as -2147483648.
  return static_cast<lang::Int>(getOwnedCurrencyTotal(kind, paidOnly, player));
}

// The result depends on kind alone, as the global argument is unnamed and unread. The view points
// at a string literal, so it stays valid for the whole run.
std::string_view PriceKindTools::getIconPath(PriceKind kind, const context::global::GlobalLogicForSection&) {
  switch (kind) {
    case PriceKind::Stone:
      return "scene/general/sprite_sheet/vector_icon_color-assets/stone_large";
    case PriceKind::Mana:
      return "scene/general/sprite_sheet/vector_icon_color-assets/mana";
    case PriceKind::BondToken:
      break;
  }
  return "scene/general/sprite_sheet/vector_icon_color-assets/bond_token";
}

std::string_view PriceKindTools::getItemThumbnailPath(PriceKind kind, const context::global::GlobalLogicForSection&) {
  switch (kind) {
    case PriceKind::Stone:
      return item::ItemConstants::STONE_THUMBNAIL_ID;
    case PriceKind::Mana:
      return item::ItemConstants::MANA_THUMBNAIL_ID;
    case PriceKind::BondToken:
      break;
  }
  return item::ItemConstants::BOND_TOKEN_THUMBNAIL_ID;
}

lang::Int PriceKindTools::getRarity(PriceKind kind, const context::global::GlobalLogicForSection&) {
  switch (kind) {
    case PriceKind::Stone:
      return item::ItemConstants::STONE_RARITY;
    case PriceKind::Mana:
      return item::ItemConstants::MANA_RARITY;
    case PriceKind::BondToken:
      break;
  }
  return item::ItemConstants::BOND_TOKEN_RARITY;
}

}  // namespace vavuzav::common::data::shop
