#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentPeek.hpp"

namespace vavuzav::common::data::gacha {

// Hands out a banner's featured pieces in table order, new objects on
// every call.
class GachaFeatureImageHolder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaFeatureImageHolder";
  virtual ~GachaFeatureImageHolder() = default;
  virtual std::vector<std::shared_ptr<const IGachaFeatureContentLogic>> getFeatureImages() const = 0;
  virtual std::shared_ptr<const IGachaFeatureContentLogic> getFeatureImage(lang::Int index) const = 0;
};

}  // namespace vavuzav::common::data::gacha
