#pragma once
// The texts of the toast shown for an achieved mission stage.
#include <string>
#include <string_view>

namespace vavuzav::common::data::mission::reward {

struct MissionToastContent {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.reward.MissionToastContent";
  std::string title;
  std::string message;
  bool operator==(const MissionToastContent&) const = default;
};

}  // namespace vavuzav::common::data::mission::reward
