#include "vavuzav/asset/builder/GlobalAssetPathCollectionBuilder.hpp"

#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/asset/builder/StartGroupRows.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"

namespace vavuzav::asset::builder {

using ::vavuzav::master::generated::MasterSummary;

GlobalAssetPathCollectionBuilder::GlobalAssetPathCollectionBuilder(
    std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic, bool beforeTutorialDownload)
    : globalLogic(std::move(globalLogic)) {
  // In the catalogue's order, by class name: the main file (not before the
  // tutorial's download), then the package part, then the tutorial part.
  for (const auto& [clazz, main] : MasterSummary::paths()) {
    addMaster(MasterRecords::of(main.value.path, MasterSummary::filePathsOf(clazz, !beforeTutorialDownload), main));
  }
  leadingLogicLoadedDispatcher().add([this](logic::LeadingLogicAssetCache& cache) { leadingLogicLoadedHandler(cache); });
}

void GlobalAssetPathCollectionBuilder::leadingLogicLoadedHandler(logic::LeadingLogicAssetCache& cache) {
  const auto assets = globalLogic->getLogicAssets();
  addSoundFromMaster(2, *assets, cache);
  StartGroupRows::runCollection(StartGroupRows::Collection::GlobalLeading, *this, assets.get());
}

}  // namespace vavuzav::asset::builder
