#pragma once
#include <memory>
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::character {
class GeneralCharacterLogic;
}

namespace vavuzav::common::data::gacha {

// A character offered for trial reading, until the latest end among the
// banners that offer it.
struct GachaTrialReadingCharacterData {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaTrialReadingCharacterData";
  std::shared_ptr<const character::GeneralCharacterLogic> character;
  time::AppTime periodTime;
};

}  // namespace vavuzav::common::data::gacha
