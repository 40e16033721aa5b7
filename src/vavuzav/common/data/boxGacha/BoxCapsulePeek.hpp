#pragma once
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaFeatureKind.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardDataFwd.hpp"

namespace vavuzav::common::data::boxGacha {

// One reward of a box's lineup, as the lineup list shows it.
class BoxCapsulePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxCapsulePeek";
  virtual ~BoxCapsulePeek() = default;
  virtual lang::Int get_totalCount() const = 0;
  virtual const BoxRewardData& get_reward() const = 0;
  virtual lang::Int get_remainingCount() const = 0;
  virtual bool get_isHighlighted() const = 0;
  virtual BoxGachaFeatureKind get_featureKind() const = 0;
};

}  // namespace vavuzav::common::data::boxGacha
