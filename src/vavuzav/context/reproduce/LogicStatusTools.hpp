#pragma once
// The logic status's bookkeeping of its asset groups and the tests of
// where the player stands in the first-run tutorial.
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

  // Whether the tutorial's asset download still lies ahead, by the
  // tutorial position the loaded data resume (their restore state): true
  // before any data are loaded, for a tutorial resumed from its start or on
  // the shortened route, and for a full-route step up to this one; false
  // once the tutorial is past it or over.
  static bool isBeforeTutorialDownload(const LogicStatus& status);
  // Whether the first-run tutorial is under way: the loaded data resume a
  // tutorial position (their restore state), from its start or at a step.
  // Before any data are loaded no tutorial runs; anything else to resume
  // (a battle, a room, nothing) comes after it.
  static bool isDuringTutorial(const LogicStatus& status);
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
