#pragma once
// One reward of a box's lineup with how many of its capsules are drawn.
#include <cstdint>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleData.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsulePeek.hpp"

namespace vavuzav::common::data::boxGacha {

class BoxCapsuleLogic final : public BoxCapsulePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxCapsuleLogic";

  BoxCapsuleLogic(lang::Int rewardId, BoxCapsuleData lineup, lang::Int drawn)
      : id(rewardId), boxCapsuleData(std::move(lineup)), drawnCount(drawn) {}

  lang::Int get_totalCount() const override { return boxCapsuleData.number; }
  const BoxRewardData& get_reward() const override { return boxCapsuleData.reward; }
  lang::Int get_listOrder() const { return boxCapsuleData.listOrder; }
  BoxGachaFeatureKind get_featureKind() const override { return boxCapsuleData.featureKind; }
  // The count shown wraps; whether any is left is decided on the exact
  // difference, which a drawn count far from the total carries past 32 bits.
  lang::Int get_remainingCount() const override { return lang::wrapSub(get_totalCount(), drawnCount); }
  bool hasRemaining() const { return std::int64_t{get_totalCount()} - drawnCount > 0; }
  bool get_isHighlighted() const override { return hasRemaining() && get_featureKind().value == 2; }

  lang::Int id;
  BoxCapsuleData boxCapsuleData;
  lang::Int drawnCount;
};

}  // namespace vavuzav::common::data::boxGacha
