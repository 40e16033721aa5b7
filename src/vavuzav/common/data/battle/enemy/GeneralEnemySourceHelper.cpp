/*
 * Holds the parts of the level lookups that need no template: the throwing exits that the header's
 * walks end in, and a start-up check that runs lerpCurve over small curves built in code.
 */
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::battle::enemy {

namespace {
bool checked = false;
}

void GeneralEnemySourceHelper::throwNoKeyForLevel(lang::Int level) {
  throw lang::TextError("値 " + lang::intToText(level) + " に対応するキーが見つかりません");
}

void GeneralEnemySourceHelper::throwOutsideCurve(lang::Int x, std::string_view curveName) {
  const std::string n = lang::intToText(x);
  throw ::vavuzav::error::ClientError(
      kCurveErrorCode, n + "试图获得超过曲线 " + std::string(curveName) + " 定义区域下限的值（x = " + n + "）");
}

void GeneralEnemySourceHelper::initStatic() {
  if (checked) return;
  using assert::Assert;
  auto curve = ds::OrderedMap<lang::Int, TestRow>();
  curve.set(1, TestRow{6});
  curve.set(10, TestRow{9});
  curve.set(15, TestRow{20});
  constexpr std::string_view name = "テスト用曲線";
  Assert::assert_(6.0, lerpCurve(curve, 1, e, name));
  Assert::assert_(9.0, lerpCurve(curve, 10, e, name));
  Assert::assert_(20.0, lerpCurve(curve, 15, e, name));
  // Between keys 1 and 10: (9 - 6) / 9 * 6 + 6 = 8.
  Assert::assert_(8.0, lerpCurve(curve, 7, e, name));
  Assert::assert_(17.8, lerpCurve(curve, 14, e, name));
  // A single key suffices for an exact hit, since equality is tested before a lower key is
  // demanded.
  auto single = ds::OrderedMap<lang::Int, TestRow>();
  single.set(100, TestRow{5});
  Assert::assert_(5.0, lerpCurve(single, 100, e, name));
  // Set last, so a check that throws is repeated on the next call.
  checked = true;
}

}  // namespace vavuzav::common::data::battle::enemy
