#pragma once
// Master values by level, over maps whose keys are levels walked in the
// map's own key order (nothing here sorts the keys or checks that they
// rise); every lookup copies the key list and walks it from its start.
//
//   step lookup  getSurjectivity(map, level): the row of the first key >= level;
//                none: a plain-text error "値 <level> に対応するキーが見つかりません"
//   curve        lerpCurve(curve, x, reader, name): the stored value at a key x,
//                else (upper - lower) / (k - lowerKey) * (x - lowerKey) + lower
//                between the last key below x and the first key above it;
//                ClientError 14520 below the first key, after the last, on an
//                empty curve, and for the value -1 (the walk's "no result")
//
// initStatic() checks the interpolation once at start-up.
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::common::data::battle::enemy {

class GeneralEnemySourceHelper final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.enemy.GeneralEnemySourceHelper";
  static constexpr lang::Int kCurveErrorCode = 14520;

  template <class V>
  using LevelMap = master::runtime::MasterMap<lang::Int, V>;

  template <class V>
  static const V& getSurjectivity(const LevelMap<V>& map, lang::Int level) {
    for (const lang::Int k : map.keys()) {
      if (k >= level) return map.get(k);
    }
    throwNoKeyForLevel(level);
  }
  template <class V>
  static V getSurjectivityWithDefault(const LevelMap<V>& map, lang::Int level, V fallback) {
    for (const lang::Int k : map.keys()) {
      if (k >= level) return map.get(k);
    }
    return fallback;
  }
  template <class K, class V>
  static const V& getInjectively(const master::runtime::MasterMap<K, V>& map, const K& key) {
    return map.get(key);
  }
  template <class K, class V>
  static V getInjectivelyWithDefault(const master::runtime::MasterMap<K, V>& map, const K& key, V fallback) {
    return map.getOrDefault(key, std::move(fallback));
  }

  template <class V, class Reader>
  static double lerpCurve(const LevelMap<V>& curve, lang::Int x, Reader&& reader, std::string_view curveName) {
    lang::Int lowerKey = -1;
    double lowerValue = 0;
    double result = -1;
    for (const lang::Int k : curve.keys()) {
      if (k < x) {
        lowerKey = k;
        lowerValue = reader(curve.get(k));
        continue;
      }
      if (k == x) {
        result = reader(curve.get(k));
        break;
      }
      if (lowerKey == -1) throwOutsideCurve(x, curveName);
      const double upperValue = reader(curve.get(k));
      result = (upperValue - lowerValue) / static_cast<double>(difference32(k, lowerKey)) *
                   static_cast<double>(difference32(x, lowerKey)) +
               lowerValue;
      break;
    }
    if (result == -1) throwOutsideCurve(x, curveName);
    return result;
  }

  // The row of the start-up check's test curves, and its value reader.
  struct TestRow {
    double v = 0;
  };
  static double e(const TestRow& row) noexcept { return row.v; }

  // The start-up check: ClientError 10000 on a mismatch, 14520 from the
  // curve itself. Runs once; later calls do nothing.
  static void initStatic();

  [[noreturn]] static void throwNoKeyForLevel(lang::Int level);
  [[noreturn]] static void throwOutsideCurve(lang::Int x, std::string_view curveName);

 private:
  // a - b as a 32-bit integer, wrapping as the stored form does.
  static lang::Int difference32(lang::Int a, lang::Int b) noexcept {
    return static_cast<lang::Int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
  }
};

}  // namespace vavuzav::common::data::battle::enemy
