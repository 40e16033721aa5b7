// The rules the interface presets keep over their tables.
#include <gtest/gtest.h>

#include "vavuzav/ui/component/list/core/cell/VerticalListCellConfigPreset.hpp"
#include "vavuzav/ui/text/FontSizes.hpp"

namespace {

// Holds two tables to rules that span their entries: cell presets are checked by name, with the
// exceptions spelled out, and font sizes by position. Both loops walk the whole table, so a new
// entry is held to the same rules, and a failure prints its name.
TEST(VerticalListCellPresets, HeightsCoversAndBackgrounds) {
  using vavuzav::ui::component::list::core::cell::VerticalListCellConfigPreset;
  for (const auto& [name, c] : VerticalListCellConfigPreset::all) {
    const bool low = name == "menu" || name == "bulkPremiumLoginBonus";
    EXPECT_EQ(c.height, low ? 176 : 200) << name;
    EXPECT_EQ(c.usesDefaultDisabledCover, name != "storyQuest") << name;
    EXPECT_EQ(c.usesDefaultBackground, name != "storyQuest" && name != "bulkPremiumLoginBonus" && name != "miniMonthCard")
        << name;
  }
}

TEST(FontSizes, GrowFromTinyToLarge) {
  using vavuzav::ui::text::FontSizes;
  // Starts at 1 because each size is compared with the one before it; equal neighbours fail too.
  for (std::size_t i = 1; i < FontSizes::kConstantValues.size(); ++i) {
    EXPECT_LT(FontSizes::kConstantValues[i - 1], FontSizes::kConstantValues[i]) << FontSizes::kConstantNames[i];
  }
}

}  // namespace
