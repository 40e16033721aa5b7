// Element names, keys, images, colours, the order of optional elements and
// the enemy element of a recommended element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"

namespace {

using namespace vavuzav::common::data::general;
using O = lang::Option<ElementKind>;

// Every row goes through the name, key, index, colour and path lookups, then through both
// recommend conversions. The string lookups are expected to return the very keys they ask for, so
// these checks fix how a key is composed: blue gives element_kind_blue, element_kind_blue_full and
// element_kind_blue_icon.
TEST(ElementKindTools, DescribesEachElement) {
  struct Row {
    lang::Int value;
    const char *human, *key;
    lang::Int color;
    lang::Int enemy;
  };
  // Read as a map, the last column is a ring of four, 0 to 3 to 2 to 1 and back to 0, with 4 and 5
  // pointing at each other. No two rows share an enemy, which is what lets the conversion have an
  // inverse for the round trip below.
  const Row rows[] = {{0, "火", "red", 0xEA354C, 3},    {1, "水", "blue", 0x448AFF, 0},
                      {2, "雷", "yellow", 0xFFD71C, 1}, {3, "風", "green", 0x77D930, 2},
                      {4, "光", "white", 0xF5FFBB, 5},  {5, "闇", "black", 0x5A3A60, 4}};
  vztest::AbilityAssets strings;  // answers each key with itself
  for (const auto& r : rows) {
    const ElementKind e{r.value};
    EXPECT_EQ(ElementKindTools::toHumanReadableName(e), r.human);
    EXPECT_EQ(ElementKindTools::getKey(e), r.key);
    EXPECT_EQ(ElementKindTools::getIndex(e), r.value);
    EXPECT_EQ(ElementKindTools::getColor(e), r.color);
    EXPECT_EQ(ElementKindTools::getName(e, strings), std::string("element_kind_") + r.key);
    EXPECT_EQ(ElementKindTools::getFullName(e, strings), std::string("element_kind_") + r.key + "_full");
    EXPECT_EQ(ElementKindTools::getIconTag(e, strings), std::string("element_kind_") + r.key + "_icon");
    const std::string icon = std::string("scene/general/sprite_sheet/vector_icon_color-assets/element_") + r.key;
    EXPECT_EQ(ElementKindTools::getImagePath(e, true), icon);
    EXPECT_EQ(ElementKindTools::getImagePath(e, false), icon + "_inactive");
    EXPECT_EQ(ElementKindTools::getOptionImagePath(lang::Some(e)), icon);
    EXPECT_EQ(ElementKindTools::convertElementRecommendToEnemy(e).value, r.enemy);
    // The extraction's inverse undoes it.
    EXPECT_EQ(ElementKindTools::convertElementEnemyToRecommend(ElementKindTools::convertElementRecommendToEnemy(e)), e);
  }
  // 16121787 is 0xF5FFBB in decimal, the colour listed above for value 4.
  EXPECT_EQ(ElementKindTools::getColor(ElementKind::White), 16121787);
  // 6 is one past the last element in the table; its name falls back to X instead of raising an
  // error.
  EXPECT_EQ(ElementKindTools::toHumanReadableName(ElementKind{6}), "X");
  EXPECT_EQ(ElementKindTools::getOptionImagePath(lang::None),
            "scene/general/sprite_sheet/vector_icon_color-assets/element_any");
  EXPECT_EQ(ElementKindTools::getOptionName(lang::None, strings), "element_kind_any");
  EXPECT_EQ(ElementKindTools::getOptionFullName(lang::None, strings), "element_kind_any_full");
}

TEST(ElementKindTools, SortsPresentElementsInOrderThenNone) {
  std::vector<O> v{lang::None, lang::Some(ElementKind::Black), lang::Some(ElementKind::Red),
                   lang::Some(ElementKind::Yellow)};
  // The three-way result becomes a strict less-than: equal elements give 0 and so false, as
  // std::sort requires.
  std::sort(v.begin(), v.end(), [](const O& a, const O& b) { return ElementKindTools::sortOptionElementKind(a, b) < 0; });
  EXPECT_EQ(v, (std::vector<O>{lang::Some(ElementKind::Red), lang::Some(ElementKind::Yellow),
                               lang::Some(ElementKind::Black), lang::None}));
  EXPECT_EQ(ElementKindTools::sortOptionElementKind(lang::None, lang::None), 0);
  EXPECT_EQ(ElementKindTools::sortOptionElementKind(lang::Some(ElementKind::Green), lang::None), -1);
  EXPECT_EQ(ElementKindTools::sortOptionElementKind(lang::None, lang::Some(ElementKind::Green)), 1);
}

// Elements of master rows at the limits of 32 bits: the order is the exact
// difference, held at the range's ends, so its sign never flips.
TEST(ElementKindTools, TheOrderKeepsItsSignAtTheLimits) {
  struct Case {
    lang::Int a, b, order;
  };
  // 2147483647 - (-1) is 2147483648, one more than 32 bits hold, so the result stops at INT32_MAX;
  // a wrapped difference would turn negative and reverse the order. INT32_MIN - (-1) is
  // -2147483647, which fits and comes back exact.
  for (const auto& c : {Case{INT32_MAX, -1, INT32_MAX}, Case{INT32_MIN, 1, INT32_MIN},
                        Case{INT32_MAX, INT32_MIN, INT32_MAX}, Case{INT32_MIN, INT32_MAX, INT32_MIN},
                        Case{INT32_MIN, -1, INT32_MIN + 1}, Case{-1, 0, -1}, Case{0, 0, 0}, Case{5, 0, 5}}) {
    EXPECT_EQ(ElementKindTools::sortOptionElementKind(lang::Some(ElementKind{c.a}), lang::Some(ElementKind{c.b})),
              c.order)
        << c.a << " " << c.b;
  }
}

}  // namespace
