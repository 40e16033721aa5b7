// Enumeration payloads of trivially copyable constructors are made in the
// union's buffer and copied with it. While the buffer was an array of bytes,
// copied byte by byte, g++'s type-based alias analysis dropped the payload's
// stores when such values were made in an initializer list and copied into
// their container (the constructor survived, the value came out
// uninitialised): these tables are what caught it, with the analysis on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <vector>

#include "lang/Enum.hpp"

namespace {

struct RewardId {
  int value = 0;
  bool operator==(const RewardId&) const = default;
};
namespace Kind_ {
struct Regular {
  RewardId value;
  auto tie() const { return std::tie(value); }
  bool operator==(const Regular&) const = default;
};
struct Daily {
  RewardId value;
  auto tie() const { return std::tie(value); }
  bool operator==(const Daily&) const = default;
};
}  // namespace Kind_
struct Kind : lang::Enum<Kind_::Regular, Kind_::Daily> {
  using Enum::Enum;
  using Regular = Kind_::Regular;
  using Daily = Kind_::Daily;
};

int valueOf(const Kind& k) {
  return k.is<Kind::Regular>() ? k.as<Kind::Regular>().value.value : k.as<Kind::Daily>().value.value;
}

TEST(EnumStorage, ValuesMadeInAnInitializerListKeepTheirPayloads) {
  const std::vector<Kind> kinds{Kind::Regular{{12}}, Kind::Daily{{13}}};
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].index(), 0u);
  EXPECT_EQ(valueOf(kinds[0]), 12);
  EXPECT_EQ(kinds[1].index(), 1u);
  EXPECT_EQ(valueOf(kinds[1]), 13);
}

TEST(EnumStorage, ValuesInATableOfCasesAndAfterSortingKeepTheirPayloads) {
  struct Case {
    int category;
    Kind kind;
    int stage;
  };
  const std::vector<Case> cases{{1, Kind::Regular{{2003}}, 3}, {2, Kind::Daily{{7000}}, 0},
                                {3, Kind::Regular{{999}}, 9}};
  const std::vector<std::tuple<int, std::size_t, int, int>> expected{{1, 0, 2003, 3}, {2, 1, 7000, 0}, {3, 0, 999, 9}};
  ASSERT_EQ(cases.size(), expected.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [category, index, value, stage] = expected[i];
    EXPECT_EQ(cases[i].category, category);
    EXPECT_EQ(cases[i].kind.index(), index) << category;
    EXPECT_EQ(valueOf(cases[i].kind), value) << category;
    EXPECT_EQ(cases[i].stage, stage) << category;
  }
  std::vector<Kind> kinds{Kind::Regular{{5001}}, Kind::Daily{{7002}}, Kind::Regular{{1001}}, Kind::Daily{{7001}}};
  std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return valueOf(a) < valueOf(b); });
  std::vector<int> values;
  for (const auto& k : kinds) values.push_back(valueOf(k));
  EXPECT_EQ(values, (std::vector<int>{1001, 5001, 7001, 7002}));
}

// A payload changed in place, then the value copied twice over.
TEST(EnumStorage, PayloadsChangedInPlaceSurviveCopies) {
  Kind k = Kind::Regular{{1}};
  k.getIf<Kind::Regular>()->value.value = 41;
  std::vector<Kind> kinds{k, Kind::Daily{{2}}};
  kinds[1].getIf<Kind::Daily>()->value.value = 42;
  const std::vector<Kind> copies = kinds;
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(valueOf(copies[0]), 41);
  EXPECT_EQ(valueOf(copies[1]), 42);
  Kind assigned = Kind::Daily{{0}};
  assigned = copies[0];
  EXPECT_EQ(valueOf(assigned), 41);
}

}  // namespace
