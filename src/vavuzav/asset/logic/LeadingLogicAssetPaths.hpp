#pragma once
// What a group's path builder hands to the leading phase: master tables,
// terrain paths, remote file-list paths (absent when none), program load
// keys with and without view, the builder's recorder of every program
// found while loading, and the battle's context (absent for groups that are
// not quest-based).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/asset/logic/ActionDslContext.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"

namespace vavuzav::asset::logic {

struct LeadingLogicAssetPaths {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LeadingLogicAssetPaths";
  using ActionRecorder = std::function<void(const std::string& key, bool withoutView)>;

  std::vector<MasterGroupAssetPath> master;
  std::vector<std::string> terrain;
  std::optional<std::vector<std::string>> intermediateDownloadFileLists;
  std::vector<std::string> action;
  std::vector<std::string> actionWithoutView;
  ActionRecorder addActionDslHandler;
  std::optional<ActionDslContext> actionDslContext;
};

}  // namespace vavuzav::asset::logic
