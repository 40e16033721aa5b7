/*
 * Builds the row type from a single column list, expanded once each for the fields, their names
 * and their real-or-integer flags, and again in fromCells() for reading the cells. Because all
 * expansions follow the same list, index i means the same column in each of them. A new column
 * needs one X line, placed where its cell stands in the stored row; a wrong place shifts the later
 * cells into the wrong fields. The list macro stays defined after this header, while the helper
 * macros are undefined right after use.
 */
#pragma once
// One row of the configuration table ("/config/config"): the game-wide
// caps, rates, ticket ids and limits. VZ_CONFIG_COLUMNS lists the columns
// once, in stored order (cells are positional): type, column, and the
// accessor of ConfigLogic that reads it.
#include <array>
#include <string_view>
#include <type_traits>

#include "lang/Int.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"

// clang-format off
#define VZ_CONFIG_COLUMNS(X) \
  X(lang::Int, alert_payment, getPaymentAlertValue) \
  X(double, common_reward_multiplier_by_multi_play_mode, commonRewardMultiplierByMultiPlayMode) \
  X(lang::Int, continue_virtual_money, continueVirtualMoney) \
  X(lang::Int, craft_point_item_id, craftPointItemId) \
  X(lang::Int, crazygacha_ten_times_character_ticket_id, crazygachaTenTimesCharacterTicketId) \
  X(lang::Int, gacha_crazy_ten_max_count, getGachaCrazyTenMaxCount) \
  X(lang::Int, gacha_one_max_count, getGachaOneMaxCount) \
  X(lang::Int, gacha_ten_max_count, getGachaTenMaxCount) \
  X(lang::Int, growth_fund_unlock_chapter, getGrowthFundUnlockChapter) \
  X(lang::Int, level_correction_value_by_recommended_element, levelCorrectionValueByRecommendedElement) \
  X(lang::Int, level_correction_value_for_moderate_level_comparison, levelCorrectionValueForModerateLevelComparison) \
  X(lang::Int, max_bond_token, maxBondToken) \
  X(lang::Int, max_boost_point, maxBoostPoint) \
  X(lang::Int, max_boss_boost_point, maxBossBoostPoint) \
  X(lang::Int, max_display_boost_point, maxDisplayBoostPoint) \
  X(lang::Int, max_display_boss_boost_point, maxDisplayBossBoostPoint) \
  X(lang::Int, max_display_followers_count, maxDisplayFollowersCount) \
  X(lang::Int, max_display_pool_exp, maxDisplayPooledExp) \
  X(lang::Int, max_equipment_stack, maxEquipmentStack) \
  X(lang::Int, max_followers_count, maxFollowersCount) \
  X(lang::Int, max_follows_count, maxFollowsCount) \
  X(lang::Int, max_mana, maxMana) \
  X(lang::Int, max_player_comment_length, maxPlayerCommentLength) \
  X(lang::Int, max_player_name_length, maxPlayerNameLength) \
  X(lang::Int, max_pool_exp, maxPooledExp) \
  X(lang::Int, max_recurit_medal, maxRecuritMedal) \
  X(lang::Int, max_stamina_overflow, maxStaminaOverFlow) \
  X(lang::Int, max_star_crumb, maxStarCrumb) \
  X(lang::Int, max_virtual_money, maxVirtualMoney) \
  X(lang::Int, monthly_bonus_payment_total_requirement, getMonthlyBonusPaymentTotalRequirement) \
  X(double, overflow_exp_to_mana_conversion_rate, overflowExperienceToManaConversionRate) \
  X(lang::Int, pool_exp_gain_seconds, pooledExpGainSeconds) \
  X(lang::Int, pool_exp_gain_value, pooledExpGainValue) \
  X(double, reward_multiplier_by_boost_point, rewardMultiplierByBoostPoint) \
  X(lang::Int, special_pack_shop_days_as_new, specialPackShopDaysAsNew) \
  X(lang::Int, stamina_recovery_seconds, staminaRecoverySeconds) \
  X(lang::Int, stamina_recovery_value, staminaRecoveryValue) \
  X(lang::Int, stamina_recovery_virtual_money, staminaRecoveryVirtualMoney) \
  X(lang::Int, wildcard_once_character_ticket_item_id, wildcardOnceCharacterTicketItemId) \
  X(lang::Int, wildcard_once_equipment_ticket_item_id, wildcardOnceEquipmentTicketItemId) \
  X(lang::Int, wildcard_ten_times_character_ticket_item_id, wildcardTenTimesCharacterTicketItemId) \
  X(lang::Int, wildcard_ten_times_equipment_ticket_item_id, wildcardTenTimesEquipmentTicketItemId)
// clang-format on

namespace vavuzav::master::config {

// A plain aggregate without checks of its own: a default-made row holds zeros, and the length and
// type checks happen in fromCells(). ConfigTable stores its rows as shared pointers to const, so a
// row is not changed once it is in the table.
struct ConfigRow {
  // Also opens the message fromCells() throws for a short row.
  static constexpr std::string_view kTypeName = "vavuzav.master.config.ConfigRow";
// The first list line becomes `lang::Int alert_payment{};`, the braces setting it to zero. The
// accessor argument is not used by the expansions in this struct.
#define VZ_CONFIG_FIELD(type, column, accessor) type column{};
  VZ_CONFIG_COLUMNS(VZ_CONFIG_FIELD)
#undef VZ_CONFIG_FIELD

#define VZ_CONFIG_NAME(type, column, accessor) #column,
  static constexpr std::array kColumns{VZ_CONFIG_COLUMNS(VZ_CONFIG_NAME)};
#undef VZ_CONFIG_NAME
// Each expansion ends in a comma, which the braced list allows at its end, and the array's length
// is deduced, so it follows the list unaided. The first two columns give false, true. The test is
// for exactly double: a column of another floating type would be marked as an integer. In kColumns
// above, the elements are deduced as character pointers, so compare names through a string_view,
// not with == on two elements.
#define VZ_CONFIG_REAL(type, column, accessor) std::is_same_v<type, double>,
  // Whether each column is a real (the others are integers).
  static constexpr std::array kRealColumns{VZ_CONFIG_COLUMNS(VZ_CONFIG_REAL)};
#undef VZ_CONFIG_REAL

  // The row's cells in kColumns order; ClientError 7053 for a cell that is
  // not of its column's type, lang::TextError for a short row.
  static ConfigRow fromCells(const asset::master::Row& cells);
};

}  // namespace vavuzav::master::config
