#include "vavuzav/context/reproduce/LogicStatusTools.hpp"

#include <algorithm>

#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::reproduce {

// The tutorial's place is what the loaded data would resume: a tutorial
// position is the step still to run, so the download lies ahead up to and
// including its own step. A tutorial resumed from its start, or one on the
// shortened route (whose steps are another table's, with no download step
// of their own), runs on the package's data throughout. Anything else to
// resume (a battle, a room, nothing) comes after the tutorial. With no
// data loaded nothing says the download was made.
bool LogicStatusTools::isBeforeTutorialDownload(const LogicStatus& status) {
  if (status.loadedData.isNone()) return true;
  using RestoreState = common::data::save::restore::RestoreState;
  using Position = common::data::tutorial::StartTutorialProgressKind;
  const auto* tutorial = status.loadedData.get().restoreState.getIf<RestoreState::Tutorial>();
  if (tutorial == nullptr) return false;
  if (tutorial->value.isNone()) return true;
  const auto* full = tutorial->value.get().getIf<Position::Full>();
  return full == nullptr || full->value.value <= TUTORIAL_DOWNLOAD_STEP;
}

bool LogicStatusTools::isDuringTutorial(const LogicStatus& status) {
  using RestoreState = common::data::save::restore::RestoreState;
  return status.loadedData.isSome() && status.loadedData.get().restoreState.is<RestoreState::Tutorial>();
}

std::vector<asset::AssetGroupKind> LogicStatusTools::resetAssetsWithGroups(
    LogicStatus& status, const std::vector<asset::AssetGroupKind>& kinds) {
  std::erase_if(status.loadedAssetGroups,
                [&](const asset::AssetGroupKind& g) { return std::find(kinds.begin(), kinds.end(), g) == kinds.end(); });
  return kinds;
}

void LogicStatusTools::applyLoadedAssets(LogicStatus& status, const std::vector<asset::AssetGroupKind>& kinds) {
  status.loadedAssetGroups = kinds;
}

void LogicStatusTools::applyLoadedData(LogicStatus& status, const common::data::save::LoadedData& data) {
  status.loadedData = lang::Some(data);
}

}  // namespace vavuzav::context::reproduce
