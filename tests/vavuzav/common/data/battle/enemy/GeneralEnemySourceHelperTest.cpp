// Step lookups and curve interpolation over level-keyed maps walked in
// their own key order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::battle::enemy::GeneralEnemySourceHelper;
using vavuzav::common::ds::OrderedMap;
using vavuzav::error::ClientError;
using Row = GeneralEnemySourceHelper::TestRow;
using H = GeneralEnemySourceHelper;

// Builds a map whose key order is the order of the points passed in. The unsorted case below
// depends on that order being kept and not sorted.
OrderedMap<lang::Int, Row> curveOf(std::vector<std::pair<lang::Int, double>> points) {
  OrderedMap<lang::Int, Row> m;
  for (const auto& [k, v] : points) m.set(k, Row{v});
  return m;
}

// The lookup is a walk, not a search for the nearest key: the first key met that is not below the
// level wins. In the rising map level 2 passes over key 1 and takes the row of key 10.
TEST(GeneralEnemySourceHelper, StepLookupTakesTheFirstKeyInOrderAtOrAboveTheLevel) {
  const auto rising = curveOf({{1, 1}, {10, 10}, {15, 15}});
  // Level 1 gives row 10 here although key 1 exists, because key 10 comes first and already
  // satisfies the condition.
  const auto unsorted = curveOf({{10, 10}, {1, 1}, {15, 15}});
  struct Case {
    const OrderedMap<lang::Int, Row>* map;
    lang::Int level;
    double row;  // -1: no key qualifies
  } cases[] = {
      {&rising, 1, 1}, {&rising, 2, 10},  {&rising, 10, 10}, {&rising, 11, 15},  {&rising, 15, 15},
      {&rising, 0, 1}, {&rising, -50, 1}, {&rising, 16, -1}, {&unsorted, 1, 10}, {&unsorted, 11, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The fallback carries the same -1 that marks the cases without a key, so one expected column
    // serves both kinds of lookup.
    const Row fallback{-1};
    EXPECT_EQ(H::getSurjectivityWithDefault(*c.map, c.level, fallback).v, c.row);
    // The lookup runs inside the lambda so that its error is caught and returned; the result tests
    // false when nothing was raised.
    const auto e = vztest::raised<lang::TextError>([&] { H::getSurjectivity(*c.map, c.level); });
    if (c.row == -1) {
      ASSERT_TRUE(e);
      EXPECT_STREQ(e->what(), ("値 " + std::to_string(c.level) + " に対応するキーが見つかりません").c_str());
    } else {
      EXPECT_FALSE(e);
      EXPECT_EQ(H::getSurjectivity(*c.map, c.level).v, c.row);
    }
  }
  const OrderedMap<lang::Int, Row> empty;
  EXPECT_TRUE(vztest::raised<lang::TextError>([&] { H::getSurjectivity(empty, 1); }));
}

// Exact lookup needs the key itself. The variant without a default raises a ClientError with a
// code, whereas the step lookup raises a TextError.
TEST(GeneralEnemySourceHelper, ExactLookupWithDefaultGivesTheDefaultItself) {
  OrderedMap<std::string, std::shared_ptr<const Row>> m;
  m.set("a", std::make_shared<const Row>(Row{1}));
  const auto fallback = std::make_shared<const Row>(Row{0});
  // Comparing shared pointers compares addresses, so this proves that the very object passed in
  // comes back, not an equal copy.
  EXPECT_EQ(H::getInjectivelyWithDefault(m, std::string("b"), fallback), fallback);
  EXPECT_EQ(H::getInjectivelyWithDefault(m, std::string("a"), fallback)->v, 1);
  const auto e = vztest::raised<ClientError>([&] { H::getInjectively(m, std::string("b")); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

TEST(GeneralEnemySourceHelper, CurveValuesAtAndBetweenKeysAndItsErrors) {
  // Between keys the value is linear. At 7 it is 6 + (7 - 1) / (10 - 1) * 3 = 8, and at 14 it is 9
  // + (14 - 10) / (15 - 10) * 11 = 17.8.
  const auto three = curveOf({{1, 6}, {10, 9}, {15, 20}});
  // A single key has no segment to interpolate, so only x = 100 itself has a value.
  const auto single = curveOf({{100, 5}});
  // At 2 the value is halfway between 0 and -2, exactly -1, and so counts as an error. At 4 it is
  // halfway between -2 and -1, and -1.5 passes: it is the exact -1 that is refused, not negative
  // values.
  const auto minusOne = curveOf({{1, 0}, {3, -2}, {5, -1}});
  const OrderedMap<lang::Int, Row> empty;
  struct Case {
    const OrderedMap<lang::Int, Row>* curve;
    lang::Int x;
    double value;  // NaN: error 14520 (a stored or interpolated -1 too)
  } cases[] = {
      {&three, 1, 6},   {&three, 10, 9},     {&three, 15, 20},    {&three, 7, 8},       {&three, 14, 17.8},
      {&three, 0, NAN}, {&three, 16, NAN},   {&single, 100, 5},   {&single, 99, NAN},   {&single, 101, NAN},
      {&empty, 1, NAN}, {&minusOne, 5, NAN}, {&minusOne, 2, NAN}, {&minusOne, 4, -1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // False only for NaN, which does not equal itself, so the cases marked NAN go on to the error
    // checks.
    if (c.value == c.value) {
      EXPECT_EQ(H::lerpCurve(*c.curve, c.x, H::e, "C"), c.value);
      continue;
    }
    const auto e = vztest::raised<ClientError>([&] { H::lerpCurve(*c.curve, c.x, H::e, "AssistAtkCurve"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 14520);
    const std::string x = std::to_string(c.x);
    EXPECT_EQ(e->messageText(), x + "试图获得超过曲线 AssistAtkCurve 定义区域下限的值（x = " + x + "）");
  }
}

TEST(GeneralEnemySourceHelper, StartUpCheckPasses) { EXPECT_NO_THROW(GeneralEnemySourceHelper::initStatic()); }

}  // namespace
