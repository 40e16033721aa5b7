#pragma once
// What a group's path builder hands to the following phase: six lists of
// paths, each in the order the builder added them.
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::asset::logic {

struct FollowingLogicAssetPaths {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.FollowingLogicAssetPaths";
  std::vector<std::string> ui;
  std::vector<std::string> movie;
  std::vector<std::string> timeline;
  std::vector<std::string> gachaConfig;
  std::vector<std::string> battleReplayLog;
  std::vector<std::string> battleBallLog;
};

}  // namespace vavuzav::asset::logic
