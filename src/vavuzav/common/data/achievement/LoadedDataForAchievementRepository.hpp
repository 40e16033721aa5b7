#pragma once
// What the achievements need of the logic status: the loaded save record,
// whose stages recorded last per regular mission unlock them.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/save/LoadedDataFwd.hpp"

namespace vavuzav::common::data::achievement {

class LoadedDataForAchievementRepository {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.achievement.LoadedDataForAchievementRepository";
  virtual ~LoadedDataForAchievementRepository() = default;

  virtual const lang::Option<save::LoadedData>& getLoadedData() const = 0;
};

}  // namespace vavuzav::common::data::achievement
