/*
 * Keeps a top screen apart from periods, odds and player data: it is the base of GachaPeek and
 * holds just draw kinds, costs and display facts. Page and prize kind are returned by reference,
 * so their Fwd headers are enough here.
 */
#pragma once
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaDrawKind.hpp"
#include "vavuzav/common/data/gacha/GachaPageKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKindFwd.hpp"

namespace vavuzav::common::data::gacha {

// What the gacha top screen reads of a banner.
class GachaPeekForGachaTopScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaPeekForGachaTopScene";
  virtual ~GachaPeekForGachaTopScene() = default;
  virtual bool isEnabledDrawKind(GachaDrawKind kind) const = 0;
  virtual bool get_showPeriod() const = 0;
  virtual const GachaPrizeKind& get_prizeKind() const = 0;
  virtual const GachaPageKind& get_pageKind() const = 0;
  virtual lang::Int getCost(GachaDrawKind kind) const = 0;
};

}  // namespace vavuzav::common::data::gacha
