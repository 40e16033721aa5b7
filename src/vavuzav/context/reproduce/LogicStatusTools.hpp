#pragma once
// The logic status's bookkeeping of its asset groups and the test of
// where the player stands before the tutorial's asset download.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/save/LoadedDataFwd.hpp"

namespace vavuzav::context::reproduce {

struct LogicStatus;

struct LogicStatusTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.reproduce.LogicStatusTools";
  // The start tutorial's step at which the assets are downloaded.
  static constexpr lang::Int TUTORIAL_DOWNLOAD_STEP = 13;

  // Whether the tutorial's asset download still lies ahead. The tutorial's
  // progress is part of the server data, whose record is not described
  // yet: the download lies ahead until server data is loaded.
  static bool isBeforeTutorialDownload(const LogicStatus& status);
  // Forgets every loaded group that is not among `kinds` (the containers
  // keep the caches of exactly those) and gives the kinds the next loading
  // must load: all of them.
  static std::vector<asset::AssetGroupKind> resetAssetsWithGroups(LogicStatus& status,
                                                                  const std::vector<asset::AssetGroupKind>& kinds);
  // Records `kinds` as the loaded groups.
  static void applyLoadedAssets(LogicStatus& status, const std::vector<asset::AssetGroupKind>& kinds);
  // The server data loaded last become the status's.
  static void applyLoadedData(LogicStatus& status, const common::data::save::LoadedData& data);
};

}  // namespace vavuzav::context::reproduce
