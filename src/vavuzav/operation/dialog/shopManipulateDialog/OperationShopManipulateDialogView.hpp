#pragma once
// The shops the developer-only shop debug dialog offers: a label and the
// server's shop type id (2 treasure, 3 special pack, 4 event item, 5 mana,
// 7 boss coin, 8 general; the awakening-crystal exchange, 6, is left out).
#include <array>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::operation::dialog::shopManipulateDialog {

struct OperationShopManipulateDialogView {
  static constexpr std::string_view kTypeName =
      "vavuzav.operation.dialog.shopManipulateDialog.OperationShopManipulateDialogView";

  struct Shop {
    std::string_view name;
    lang::Int id;
  };
  static constexpr std::array<Shop, 6> shops{{
      {"treasure", 2},
      {"购买特惠包", 3},
      {"事件项交换", 4},
      {"Mana", 5},
      {"boss交換", 7},
      {"General", 8},
  }};
};

}  // namespace vavuzav::operation::dialog::shopManipulateDialog
