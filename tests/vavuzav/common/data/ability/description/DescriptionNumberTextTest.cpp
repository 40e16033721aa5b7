// The number texts of ability descriptions, as one table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "vavuzav/common/data/ability/description/DescriptionNumberText.hpp"

namespace {

using vavuzav::common::data::ability::description::DescriptionNumberText;

// Each row pairs a call with the exact text it must give. The loop runs every row even after a
// failure, because EXPECT_EQ records the mismatch and goes on.
TEST(DescriptionNumberText, WritesPercentagesSecondsMultipliersAndCounts) {
  struct Case {
    const char* what;
    // Held as a callable so that functions with different argument types fit one column, and so
    // that each runs in the loop beside its label.
    std::function<std::string()> text;
    std::string expected;
  };
  // Texts are rounded to two decimals, and zeros are dropped only behind the point: 12.00 gives
  // 12, but 100 stays 100. Percent multiplies by 100, so 0.155 gives 15.5. Seconds divides frames
  // by 60, so 100 frames are 1.666... and read 1.67.
  const Case cases[] = {
      {"15.50 loses its zero", [] { return DescriptionNumberText::standard(15.5); }, "15.5"},
      {"12.00 loses the point", [] { return DescriptionNumberText::standard(12); }, "12"},
      {"100 keeps its zeros", [] { return DescriptionNumberText::standard(100); }, "100"},
      {"two decimals at most", [] { return DescriptionNumberText::standard(5.0 / 3.0); }, "1.67"},
      {"a negative keeps its sign", [] { return DescriptionNumberText::standard(-0.25); }, "-0.25"},
      {"0.155 as percent", [] { return DescriptionNumberText::percent(0.155); }, "15.5"},
      {"0.07 as percent (its excess vanishes)", [] { return DescriptionNumberText::percent(0.07); }, "7"},
      {"1/3 as percent", [] { return DescriptionNumberText::percent(1.0 / 3.0); }, "33.33"},
      {"90 frames", [] { return DescriptionNumberText::seconds(90); }, "1.5"},
      {"100 frames", [] { return DescriptionNumberText::seconds(100); }, "1.67"},
      {"60 frames", [] { return DescriptionNumberText::seconds(60); }, "1"},
      {"a count", [] { return DescriptionNumberText::count(1500); }, "1500"},
      {"a whole amount has no point", [] { return DescriptionNumberText::amount(500); }, "500"},
      {"an amount in its shortest text", [] { return DescriptionNumberText::amount(0.1); }, "0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

}  // namespace
