// The list and filter settings' origins and their equality: the two
// character-list origins differ by sort key (element against stack), the
// filters compare in order, a clone is its own list.
#include <gtest/gtest.h>

#include "vavuzav/context/character/CharacterListSettingTools.hpp"
#include "vavuzav/context/character/RecommendedPartySettingTools.hpp"
#include "vavuzav/context/equipment/EquipmentFilterSettingTools.hpp"

namespace {

using vavuzav::common::data::character::CharacterFilter;
using vavuzav::context::character::CharacterListSetting;
using vavuzav::context::character::CharacterListSettingTools;

// A filter is one number with the kind above the low 24 bits and the value in them. Rarity 5 is (0
// << 24) | 5 = 5, and element 0 is (1 << 24) | 0 = 16777216, so value 0 of one kind differs from
// value 0 of another.
constexpr CharacterFilter kRarity5{5};               // kind 0: rarity
constexpr CharacterFilter kElement0{(1 << 24) | 0};  // kind 1: element

TEST(CharacterListSettingTools, OriginsAndEquality) {
  const auto origin = CharacterListSettingTools::getOrigin();
  EXPECT_TRUE(origin.filters.empty());
  EXPECT_EQ(origin.orderCriteria.value, 7);
  EXPECT_EQ(origin.orderDirection.value, 1);
  const auto expod = CharacterListSettingTools::getOriginAtExpod();
  // The direction is 1 in both origins, so the sort key alone, 7 against 8, is enough to make them
  // unequal.
  EXPECT_EQ(expod.orderCriteria.value, 8);
  EXPECT_EQ(expod.orderDirection.value, 1);
  EXPECT_FALSE(CharacterListSettingTools::equals(origin, expod));
  EXPECT_TRUE(CharacterListSettingTools::equals(origin, CharacterListSettingTools::getOrigin()));

  // Both start from the same origin, so each comparison below turns on the one thing changed just
  // before it.
  CharacterListSetting a = origin, b = origin;
  a.filters = {kRarity5, kElement0};
  b.filters = {kElement0, kRarity5};
  EXPECT_FALSE(CharacterListSettingTools::equals(a, b));  // the order of the filters counts
  // The first two filters match and only the length differs; a comparison that stopped at the
  // shorter list would call these equal.
  b.filters = {kRarity5, kElement0, kElement0};
  EXPECT_FALSE(CharacterListSettingTools::equals(a, b));  // one more filter
  b.filters = a.filters;
  EXPECT_TRUE(CharacterListSettingTools::equals(a, b));
  // Filters and sort key are equal again here, so the direction alone decides.
  b.orderDirection = {0};
  EXPECT_FALSE(CharacterListSettingTools::equals(a, b));

  auto copy = CharacterListSettingTools::clone(a);
  EXPECT_TRUE(CharacterListSettingTools::equals(copy, a));
  // Adding to the clone must leave a with its two filters; a shared list would show three.
  copy.filters.push_back(kRarity5);
  EXPECT_EQ(a.filters.size(), 2u);
}

TEST(RecommendedPartySettingTools, OriginPrefersNoElementAndReplacesEquipment) {
  const auto origin = vavuzav::context::character::RecommendedPartySettingTools::getOrigin();
  EXPECT_EQ(origin.elementKind.value, 0);
  EXPECT_TRUE(origin.replaceEquipment);
}

TEST(EquipmentFilterSettingTools, ElementsCompareInOrderAndNoneOnlyWithNone) {
  using vavuzav::common::data::general::ElementKind;
  using vavuzav::context::equipment::EquipmentFilterSetting;
  using vavuzav::context::equipment::EquipmentFilterSettingTools;
  using E = lang::Option<ElementKind>;
  // None is an element in its own right: a list holding none has length 1 and is not the empty
  // list.
  const E red = lang::Some(ElementKind::Red), blue = lang::Some(ElementKind::Blue), none = lang::None;
  const auto set = [](std::vector<E> elements) { return EquipmentFilterSetting{std::move(elements)}; };
  EXPECT_TRUE(EquipmentFilterSettingTools::getOrigin().elements.empty());
  EXPECT_TRUE(EquipmentFilterSettingTools::equals(set({red}), set({red})));
  EXPECT_FALSE(EquipmentFilterSettingTools::equals(set({red}), set({none})));
  EXPECT_TRUE(EquipmentFilterSettingTools::equals(set({none}), set({none})));
  EXPECT_FALSE(EquipmentFilterSettingTools::equals(set({red, blue}), set({blue, red})));
  // An empty list equals neither a wildcard nor a match for everything; it simply has a different
  // length.
  EXPECT_FALSE(EquipmentFilterSettingTools::equals(set({}), set({red})));
}

}  // namespace
