#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::boxGacha {

class BoxLogic;

// The boxes of a box gacha, box ids ascending.
class BoxGachaPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxGachaPeek";
  virtual ~BoxGachaPeek() = default;
  virtual std::vector<std::shared_ptr<BoxLogic>> getBoxesWithinPeriod(time::AppTime now) const = 0;
  virtual std::vector<std::shared_ptr<BoxLogic>> getBoxesAll() const = 0;
};

}  // namespace vavuzav::common::data::boxGacha
