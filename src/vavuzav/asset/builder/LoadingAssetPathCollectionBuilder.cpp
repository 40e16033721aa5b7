/*
 * Registers the packaged master tables at construction and leaves the sounds and interface paths
 * to a handler that runs once the leading logic is loaded. The handler gets its master data from
 * `globalLogic` at that time.
 */
#include "vavuzav/asset/builder/LoadingAssetPathCollectionBuilder.hpp"

#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/asset/builder/StartGroupRows.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"

namespace vavuzav::asset::builder {

using ::vavuzav::master::generated::MasterSummary;

LoadingAssetPathCollectionBuilder::LoadingAssetPathCollectionBuilder(
    std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic)
    : globalLogic(std::move(globalLogic)) {
  // In the catalogue's order, by class name. Every packaged table is on the
  // catalogue's main list (the catalogue declares its parts there).
  for (const auto& [clazz, bundled] : MasterSummary::bundledPaths()) {
    // The key comes from the main record, the file and class from the packaged one.
    const auto& main = MasterSummary::paths().at(clazz);
    addMaster(MasterRecords::of(main.value.path, {bundled.value.path}, bundled));
  }
  // The handler captures a bare `this`, so it may run only while this builder exists.
  leadingLogicLoadedDispatcher().add([this](logic::LeadingLogicAssetCache& cache) { leadingLogicLoadedHandler(cache); });
}

void LoadingAssetPathCollectionBuilder::leadingLogicLoadedHandler(logic::LeadingLogicAssetCache& cache) {
  const auto assets = globalLogic->getLogicAssets();
  addSoundFromMaster(0, *assets, cache);
  StartGroupRows::runCollection(StartGroupRows::Collection::LoadingLeading, *this, assets.get());
}

}  // namespace vavuzav::asset::builder
