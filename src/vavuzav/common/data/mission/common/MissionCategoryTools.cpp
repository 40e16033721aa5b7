/*
 * Checks a plain number against the first and last category before wrapping it.
 */
#include "vavuzav/common/data/mission/common/MissionCategoryTools.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::mission::common {

MissionCategory MissionCategoryTools::fromInt(lang::Int value) {
  // The two comparisons suffice only while the category numbers run without a gap from Regular to
  // Degree.
  if (value < MissionCategory::Regular.value || value > MissionCategory::Degree.value) {
    throw error::ClientError(UNKNOWN_CATEGORY, "任务类别 " + lang::intToText(value) + " 不存在。");
  }
  return MissionCategory{value};
}

}  // namespace vavuzav::common::data::mission::common
