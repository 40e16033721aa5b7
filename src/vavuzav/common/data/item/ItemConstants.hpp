#pragma once
// Rarity and thumbnail of the currencies and points; the price kinds stone,
// mana and bond token take theirs from here.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::item {

struct ItemConstants {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.ItemConstants";

  static constexpr lang::Int STONE_RARITY = 5;
  static constexpr std::string_view STONE_THUMBNAIL_ID = "scene/general/sprite_sheet/stone";
  static constexpr lang::Int MANA_RARITY = 5;
  static constexpr std::string_view MANA_THUMBNAIL_ID = "scene/general/sprite_sheet/mana_a";
  static constexpr lang::Int STAR_CRUMB_RARITY = 4;
  static constexpr std::string_view STAR_CRUMB_THUMBNAIL_ID = "item/etc/star_fragments";
  static constexpr lang::Int BOND_TOKEN_RARITY = 5;
  static constexpr std::string_view BOND_TOKEN_THUMBNAIL_ID = "item/etc/proof_of_tie";
  static constexpr lang::Int POOLED_EXP_RARITY = 5;
  static constexpr std::string_view POOLED_EXP_THUMBNAIL_ID = "item/spends/ex_point/ex_point";
  // The boss boost point and the boost point share one image, as do the
  // pooled experience and the rank point.
  static constexpr lang::Int BOSS_BOOST_POINT_RARITY = 5;
  static constexpr std::string_view BOSS_BOOST_POINT_THUMBNAIL_ID = "item/etc/boost_point";
  static constexpr lang::Int BOOST_POINT_RARITY = 5;
  static constexpr std::string_view BOOST_POINT_THUMBNAIL_ID = BOSS_BOOST_POINT_THUMBNAIL_ID;
  static constexpr lang::Int DAILY_CHALLENGE_POINT_RARITY = 5;
  static constexpr lang::Int RANK_POINT_RARITY = 5;
  static constexpr std::string_view RANK_POINT_THUMBNAIL_ID = POOLED_EXP_THUMBNAIL_ID;
  static constexpr lang::Int MONTH_CARD_RARITY = 5;
  static constexpr std::string_view MONTH_CARD_THUMBNAIL_ID = "scene/general/sprite_sheet/monthcard";
};

}  // namespace vavuzav::common::data::item
