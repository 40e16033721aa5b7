/*
 * Holds the fixed layout settings of each list cell kind as compile-time constants, and repeats
 * them with their names in one table that code can loop over. A preset is reached either directly
 * by member or through that table, and both give equal values.
 */
#pragma once
// The cell kinds of the vertical list: height, detail button, and whether a
// disabled cell gets the default cover and a cell the default background.
#include <array>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::ui::component::list::core::cell {

// The presets fill these fields by position, so reordering them would silently swap the three
// flags.
struct VerticalListCellConfig {
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.list.core.cell.VerticalListCellConfig";
  lang::Int height = 0;
  bool usesDetailButton = false;
  bool usesDefaultDisabledCover = false;
  bool usesDefaultBackground = false;
  bool operator==(const VerticalListCellConfig&) const = default;
};

struct VerticalListCellConfigPreset {
  static constexpr std::string_view kTypeName = "vavuzav.ui.component.list.core.cell.VerticalListCellConfigPreset";
  using C = VerticalListCellConfig;
  static constexpr C cellWithDetail{200, true, true, true};
  // Turns off all three flags, so the cell gets no default cover or background.
  static constexpr C storyQuest{200, false, false, false};
  static constexpr C menu{176, false, true, true};
  static constexpr C shop{200, false, true, true};
  static constexpr C shopWithDetail{200, true, true, true};
  static constexpr C starCrumbExchange{200, true, true, true};
  static constexpr C recuritMedalExchange{200, true, true, true};
  static constexpr C bondTokenExchange{200, true, true, true};
  static constexpr C common{200, false, true, true};
  // Keeps the default disabled cover but not the default background, as miniMonthCard does.
  static constexpr C bulkPremiumLoginBonus{176, false, true, false};
  static constexpr C miniMonthCard{200, false, true, false};

  // All of them, for lists and checks.
  struct Named {
    std::string_view name;
    C config;
  };
  // Kept by hand: a new preset must be added here and the size raised. A size larger than the list
  // would still compile and leave entries with an empty name and height 0.
  static constexpr std::array<Named, 11> all{{
      {"cellWithDetail", cellWithDetail},
      {"storyQuest", storyQuest},
      {"menu", menu},
      {"shop", shop},
      {"shopWithDetail", shopWithDetail},
      {"starCrumbExchange", starCrumbExchange},
      {"recuritMedalExchange", recuritMedalExchange},
      {"bondTokenExchange", bondTokenExchange},
      {"common", common},
      {"bulkPremiumLoginBonus", bulkPremiumLoginBonus},
      {"miniMonthCard", miniMonthCard},
  }};
};

}  // namespace vavuzav::ui::component::list::core::cell
