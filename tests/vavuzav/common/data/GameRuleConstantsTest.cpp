// The rules the game-rule kinds keep over all of their values: packed
// ability keys, element numbering, quest codes, score bounds, patterns.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vavuzav/common/data/ability/instant/CharacterThresholdAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/ConditionAbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/instant/ThresholdAbilityTriggerKind.hpp"
#include "vavuzav/common/data/character/condition/ConditionShareTargetKind.hpp"
#include "vavuzav/common/data/character/condition/ElementTargetKind.hpp"
#include "vavuzav/common/data/currency/Iso4217CurrencyTools.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/general/ElementKindValue.hpp"
#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"
#include "vavuzav/common/data/item/ItemConstants.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/score/BattleScore.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace instant = vavuzav::common::data::ability::instant;
namespace condition = vavuzav::common::data::character::condition;
using instant::ConditionAbilityTargetKind;

// 2 to the power of 24: a kind sits above the lower 24 bits of a packed key, which leaves those
// bits for element and sign.
constexpr int kKindUnit = 16777216;

// Sorts the constants by name into masks, signs, elements and kinds, and checks that each group
// stays within its own bits. A new constant is therefore judged by its prefix: a kind whose name
// begins with "Element" has to be added to the exceptions below, or it is checked as an element.
TEST(PackedAbilityKeys, KindsSignsAndElementsTakeTheirOwnBits) {
  std::set<int> kinds;
  for (std::size_t i = 0; i < ConditionAbilityTargetKind::kConstantNames.size(); ++i) {
    const std::string_view name = ConditionAbilityTargetKind::kConstantNames[i];
    const int v = ConditionAbilityTargetKind::kConstantValues[i];
    if (name.ends_with("Mask")) continue;
    if (name.starts_with("Sign")) {
      // Nothing may remain once the mask's own bits are cleared, otherwise a sign would change
      // another part of the key when joined to it.
      EXPECT_EQ(v & ~ConditionAbilityTargetKind::SignMask.value, 0) << name;
    } else if (name.starts_with("Element") && name != "ElementResistance" && name != "ElementDamageCut") {
      EXPECT_EQ(v & ~ConditionAbilityTargetKind::ElementMask.value, 0) << name;
    } else {
      // A remainder of zero means the lower 24 bits are empty. ElementResistance and
      // ElementDamageCut are checked here too, as they are kinds in spite of their prefix.
      EXPECT_EQ(v % kKindUnit, 0) << name;
      kinds.insert(v / kKindUnit);
    }
  }
  // The 23 kinds, numbered 1 to 23.
  EXPECT_EQ(kinds.size(), 23u);
  // The set drops duplicates, so 23 different whole numbers from 1 to 23 leave no gap.
  EXPECT_EQ(*kinds.begin(), 1);
  EXPECT_EQ(*kinds.rbegin(), 23);
  // The kind masks of the three key types are one number.
  EXPECT_EQ(ConditionAbilityTargetKind::KindMask.value, -kKindUnit);
  // Minus 2^24 in two's complement has the upper eight bits set and the lower 24 clear, so masking
  // with it leaves just the kind.
  EXPECT_EQ(instant::CharacterThresholdAbilityTriggerKind::MASK.value, -kKindUnit);
  EXPECT_EQ(instant::ThresholdAbilityTriggerKind::MASK.value, -kKindUnit);
}

TEST(PackedAbilityKeys, PackAndTakeApart) {
  struct Case {
    ConditionAbilityTargetKind kind, element, sign;
    int packed;
  };
  using K = ConditionAbilityTargetKind;
  // The first key is 5 * 16777216 + 32 + 2 = 83886114: kind 5, red as 32, bad as 2. The third is
  // 23 * 16777216 + 112 + 3 = 385876083. With no element and no sign, the key is the bare kind.
  const Case cases[] = {
      {K::ElementResistance, K::ElementRed, K::SignBad, 83886114},
      {K::All, K::ElementNone, K::SignNone, 16777216},
      {K::AdditionalDirectAttack, K::ElementBlack, K::SignBoth, 385876083},
      {K::Poison, K::ElementAll, K::SignGood, 150994961},
  };
  for (const auto& c : cases) {
    // Joining with a bitwise or can be undone only because the three parts share no bits; each
    // mask then gives its part back unchanged.
    const int packed = c.kind.value | c.element.value | c.sign.value;
    EXPECT_EQ(packed, c.packed);
    EXPECT_EQ(packed & K::KindMask.value, c.kind.value);
    EXPECT_EQ(packed & K::ElementMask.value, c.element.value);
    EXPECT_EQ(packed & K::SignMask.value, c.sign.value);
  }
}

TEST(ElementKinds, NumberingsAgree) {
  using condition::ElementTargetKind;
  using vavuzav::common::data::general::ElementKind;
  using vavuzav::common::data::general::ElementKindValue;
  // These stop the test at once, since the loop below reads names from one of the lists and relies
  // on both numberings being the same.
  ASSERT_EQ(ElementKind::kConstantNames, ElementKindValue::kConstantNames);
  ASSERT_EQ(ElementKind::kConstantValues, ElementKindValue::kConstantValues);
  // Element kind e is element target kind e + 1, packed as (e + 2) x 16 and
  // shared as element resistance 4 + e; the names follow the same order.
  const std::array<ConditionAbilityTargetKind, 7> packed{
      ConditionAbilityTargetKind::ElementAll,   ConditionAbilityTargetKind::ElementRed,
      ConditionAbilityTargetKind::ElementBlue,  ConditionAbilityTargetKind::ElementYellow,
      ConditionAbilityTargetKind::ElementGreen, ConditionAbilityTargetKind::ElementWhite,
      ConditionAbilityTargetKind::ElementBlack};
  ASSERT_EQ(ElementTargetKind::kConstantNames.size(), 7u);
  // For k = 1 the target kind is 1, the packed element is (1 + 1) * 16 = 32, and the shared kind
  // is found at position 3 + 1 = 4 with value 4.
  for (std::size_t k = 0; k < 7; ++k) {
    const int target = ElementTargetKind::kConstantValues[k];
    EXPECT_EQ(target, static_cast<int>(k));
    EXPECT_EQ(packed[k].value, (target + 1) * 16);
    const std::string_view name = ElementTargetKind::kConstantNames[k];
    const std::size_t shared = 3 + k;
    EXPECT_EQ(condition::ConditionShareTargetKind::kConstantValues[shared], 3 + target);
    EXPECT_EQ(condition::ConditionShareTargetKind::kConstantNames[shared], "ElementResistance" + std::string(name));
    // Position 0 means all elements and has no element kind of its own, so the names there start
    // one place later.
    if (k > 0) {
      EXPECT_EQ(ElementKind::kConstantNames[k - 1], name);
    }
  }
}

TEST(QuestCategory, SeventeenCodesWithGaps) {
  using vavuzav::common::data::quest::common::QuestCategory;
  const std::set<int> codes(QuestCategory::kConstantValues.begin(), QuestCategory::kConstantValues.end());
  // Seventeen distinct codes: a value used twice would shrink the set and fail here.
  EXPECT_EQ(codes.size(), 17u);
  for (int unused : {5, 8, 12, 17}) EXPECT_FALSE(codes.contains(unused)) << unused;
  // ExQuest is second in the list but has code 4, so a position in the list can't be used as a
  // code.
  EXPECT_EQ(QuestCategory::kConstantNames[1], "ExQuest");
  EXPECT_EQ(QuestCategory::ExQuest.value, 4);
}

TEST(ScoreBounds, AreTheTolerantFloorsOfTheirBounds) {
  using vavuzav::common::data::quest::score::BattleScore;
  using vavuzav::common::data::quest::score::Score;
  using vavuzav::common::math::tolerantFloorReal;
  // The sum is written out term by term because floating-point addition rounds at each step, and a
  // shortened constant might differ in its last bit.
  EXPECT_EQ(BattleScore::MIN.value, tolerantFloorReal(1e-10 + 1e-10 + 1e-10));
  EXPECT_EQ(BattleScore::MAX.value, tolerantFloorReal(9999999999.0 + 1e-10 + 1e-10 + 1e-10));
  EXPECT_EQ(Score::MIN.value, tolerantFloorReal(2e-10));
  EXPECT_EQ(Score::MAX.value, tolerantFloorReal(9999999999.0));
  // Neighbouring doubles near ten billion lie about 0.000002 apart, so adding 1e-10 three times
  // changes nothing and the bound stays a whole number.
  EXPECT_EQ(BattleScore::MAX.value, 9999999999.0);
}

TEST(ItemConstants, SharedImages) {
  using vavuzav::common::data::item::ItemConstants;
  EXPECT_EQ(ItemConstants::BOSS_BOOST_POINT_THUMBNAIL_ID, ItemConstants::BOOST_POINT_THUMBNAIL_ID);
  EXPECT_EQ(ItemConstants::RANK_POINT_THUMBNAIL_ID, ItemConstants::POOLED_EXP_THUMBNAIL_ID);
}

TEST(Iso4217CurrencyTools, TheCodeAfterTheLastCurrencyTag) {
  using vavuzav::common::data::currency::Iso4217CurrencyTools;
  struct Case {
    const char* id;
    const char* code;
  };
  // The last tag decides, so GBP wins over EUR. What follows it is taken as it stands: an empty
  // code is accepted, and spaces and small letters are kept.
  for (const Case c : {Case{"ja_JP@currency=JPY", "JPY"}, Case{"en_US@currency=USD", "USD"},
                       Case{"en_US@currency=", ""}, Case{"a@currency=EUR@currency=GBP", "GBP"},
                       Case{"x@currency= usd ", " usd "}}) {
    EXPECT_EQ(Iso4217CurrencyTools::fromStoreKitProductLocaleId(c.id).value, c.code) << c.id;
  }
  // A tag at the very start is refused like a missing one, so some text has to come before it.
  for (const char* bad : {"ja_JP", "@currency=JPY", ""}) {
    try {
      Iso4217CurrencyTools::fromStoreKitProductLocaleId(bad);
      ADD_FAILURE() << bad;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), 4508) << bad;
      EXPECT_EQ(e.messageText(), std::string("给定 localeId: ") + bad + " 不包含货币代码");
    }
  }
}

TEST(InvokeUrlTools, SplitsNameAndQuery) {
  using vavuzav::common::data::invoke::InvokeUrlTools;
  using U = InvokeUrlTools::SplitUrl;
  struct Case {
    const char* url;
    std::optional<U> expected;
  };
  // The name ends at the first question mark, and later ones belong to the query: "a/b?c?d" gives
  // "a/b" and "c?d". A url without a question mark has no query, while one that ends in it has an
  // empty query. Without a scheme before "://" there is no result at all.
  const Case cases[] = {
      {"app://profile?id=12&x=1", U{"profile", "id=12&x=1"}},
      {"app://reproduce-log", U{"reproduce-log", std::nullopt}},
      {"app://social-room?", U{"social-room", ""}},
      {"app://a/b?c?d", U{"a/b", "c?d"}},
      {"profile", std::nullopt},
      {"://x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(InvokeUrlTools::split(c.url), c.expected) << c.url;
}

}  // namespace
