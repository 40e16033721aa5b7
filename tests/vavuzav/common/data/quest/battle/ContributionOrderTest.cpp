// The co-op contribution order: each tie-break in turn, and scores from
// other devices that are NaN or infinite ordered without the comparison
// ever seeing NaN (NaN lowest).
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "vavuzav/common/data/quest/battle/ContributionOrder.hpp"

namespace {

using vavuzav::common::data::quest::battle::ContributionEntry;
using vavuzav::common::data::quest::battle::ContributionOrder;

ContributionEntry me(double score, bool host = false, lang::Option<double> entry = lang::None, double id = 1) {
  return ContributionEntry{true, id, host, score, entry};
}
ContributionEntry other(double id, double score, bool host = false, lang::Option<double> entry = lang::None) {
  return ContributionEntry{false, id, host, score, entry};
}

TEST(ContributionOrder, TieBreaks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    std::vector<ContributionEntry> entries;
    std::vector<lang::Int> ranks;
  } cases[] = {
      {"alone", {me(0)}, {1}},
      {"larger first", {me(10), other(5, 20), other(6, 15)}, {3, 1, 2}},
      {"host first", {me(10), other(5, 10, true)}, {2, 1}},
      {"earlier entry", {me(10, false, lang::Some(200.0)), other(5, 10, false, lang::Some(100.0))}, {2, 1}},
      {"entry before none", {me(10), other(5, 10, false, lang::Some(900.0))}, {2, 1}},
      // The player's own missing id counts 1.
      {"smaller id", {other(5, 10), me(10), other(3, 10)}, {3, 1, 2}},
      {"own id", {other(5, 10), me(10, false, lang::None, 7)}, {1, 2}},
      {"NaN lowest", {other(5, nan), me(0), other(6, -inf), other(7, inf)}, {4, 2, 3, 1}},
      {"NaN entry unknown", {me(10, false, lang::Some(nan)), other(5, 10, false, lang::Some(1.0))}, {2, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ContributionOrder::ranks(c.entries), c.ranks) << c.what;
}

TEST(ContributionOrder, ManyNaNScoresKeepAWellFormedOrder) {
  // A comparison that saw NaN would break the sort's ordering rules; with
  // many entries that shows as ranks out of range or repeated.
  std::vector<ContributionEntry> entries;
  for (int i = 0; i < 64; ++i) {
    entries.push_back(other(100 + i, i % 3 == 0 ? std::numeric_limits<double>::quiet_NaN() : i));
  }
  const auto ranks = ContributionOrder::ranks(entries);
  std::vector<bool> seen(entries.size() + 1, false);
  for (const auto r : ranks) {
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 64);
    EXPECT_FALSE(seen[static_cast<std::size_t>(r)]) << r;
    seen[static_cast<std::size_t>(r)] = true;
  }
  // The largest real score first, every NaN after every number.
  EXPECT_EQ(ranks[62], 1);
  for (int i = 0; i < 64; i += 3) EXPECT_GT(ranks[static_cast<std::size_t>(i)], 42) << i;
}

}  // namespace
