/*
 * Maps an item category number to its interface text id and display order through one fixed table,
 * which also supplies the sorted list of categories.
 */
#include "vavuzav/common/data/item/category/ItemCategoryKindTools.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::item::category {

namespace {

struct Category {
  lang::Int value;
  std::string_view uiStringId;
  lang::Int order;
};

// Rows stand by category number, not by order: category 6 has order 4 and so comes before category
// 4, with order 5.
constexpr std::array<Category, 8> kCategories{{
    {0, "item_group_consume", 1},
    {2, "item_group_growth", 2},
    {3, "item_group_event", 3},
    {4, "item_group_exchange_ticket", 5},
    {5, "item_group_ability_sphere", 6},
    {6, "item_group_trade_item", 4},
    {7, "item_group_craft_point", 7},
    {99, "item_group_etc", 8},
}};

// A number without a row, such as 1, throws, and so do the lookups and sortCategory built on this.
const Category& find(lang::Int category) {
  for (const auto& c : kCategories) {
    if (c.value == category) return c;
  }
  throw lang::TextError("no item category " + lang::intToText(category));
}

}  // namespace

std::string_view ItemCategoryKindTools::getUiStringId(lang::Int category) { return find(category).uiStringId; }

lang::Int ItemCategoryKindTools::getOrder(lang::Int category) { return find(category).order; }

// Negative when a comes first: for 6 and 4 it gives 4 - 5 = -1.
lang::Int ItemCategoryKindTools::sortCategory(lang::Int a, lang::Int b) { return getOrder(a) - getOrder(b); }

// Gives 0, 2, 3, 6, 4, 5, 7, 99; the orders are distinct, so no ties arise in the sort.
std::vector<lang::Int> ItemCategoryKindTools::getAll() {
  std::vector<lang::Int> all;
  for (const auto& c : kCategories) all.push_back(c.value);
  std::sort(all.begin(), all.end(), [](lang::Int a, lang::Int b) { return sortCategory(a, b) < 0; });
  return all;
}

}  // namespace vavuzav::common::data::item::category
