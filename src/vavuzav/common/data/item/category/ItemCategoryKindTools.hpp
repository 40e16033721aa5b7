#pragma once
// The eight item categories (there is no category 1) with the UI string of
// their shown name and their display position. A number outside the eight
// has neither: it fails with a plain text.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::common::data::item::category {

class ItemCategoryKindTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.category.ItemCategoryKindTools";

  static std::string_view getUiStringId(lang::Int category);
  // 1 to 8.
  static lang::Int getOrder(lang::Int category);
  // Negative, 0 or positive as a's position is below, equal to or above b's.
  static lang::Int sortCategory(lang::Int a, lang::Int b);
  // In display order: 0, 2, 3, 6, 4, 5, 7, 99.
  static std::vector<lang::Int> getAll();
};

}  // namespace vavuzav::common::data::item::category
