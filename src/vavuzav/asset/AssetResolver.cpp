#include "vavuzav/asset/AssetResolver.hpp"

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/asset/builder/GlobalAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/HomeAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/LoadingAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/asset/builder/StartGroupRows.hpp"
#include "vavuzav/asset/builder/StartRowSteps.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/scene/title/TitleImageProvider.hpp"

namespace vavuzav::asset {

using builder::StartGroupRows;
using group::AssetPathCollectionBuilder;

namespace {

// The steps of the fixed collections that are code: the title's UI strings
// from the package's file alone, and the title's key visuals (their one
// home is the title's image provider).
void fixedCollectionStep(StartGroupRows::Code code, AssetPathCollectionBuilder& b) {
  using Code = StartGroupRows::Code;
  switch (code) {
    case Code::UiStringMaster: {
      using ::vavuzav::master::generated::MasterSummary;
      const std::string key = common::tools::TypeTools::rawClassName(::vavuzav::master::generated::UiStringTable::kTypeName);
      const auto& main = MasterSummary::paths().at(key);
      const auto& bundled = MasterSummary::bundledPaths().at(key);
      b.addMaster(builder::MasterRecords::of(main.value.path, {bundled.value.path}, bundled));
      return;
    }
    case Code::TitleKeyVisuals:
      for (const auto& path : scene::title::TitleImageProvider::SEPARATED_IMAGE_PATH()) b.addImage(path);
      return;
    default:
      throw lang::TextError("a step of a group row in a fixed collection");
  }
}

AssetResolver::Builder fixedCollection(StartGroupRows::Collection collection) {
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  StartGroupRows::runCollection(collection, *b, nullptr,
                                [&b](StartGroupRows::Code code) { fixedCollectionStep(code, *b); });
  return b;
}

}  // namespace

AssetResolver::Builder AssetResolver::getLoadingPathCollection(const GlobalLogic& globalLogic) {
  return std::make_shared<builder::LoadingAssetPathCollectionBuilder>(globalLogic);
}
AssetResolver::Builder AssetResolver::getTitlePathCollection() {
  return fixedCollection(StartGroupRows::Collection::Title);
}
AssetResolver::Builder AssetResolver::getAssetLoadMinigamePathCollection() {
  return fixedCollection(StartGroupRows::Collection::AssetLoadMinigame);
}
AssetResolver::Builder AssetResolver::getAssetLoadTakeOverPathCollection() {
  return fixedCollection(StartGroupRows::Collection::TakeOver);
}
AssetResolver::Builder AssetResolver::getExtraBundlePathCollection() {
  return fixedCollection(StartGroupRows::Collection::ExtraBundle);
}

AssetResolver::Builder AssetResolver::getBuilder(const AssetGroupKind& kind, const GlobalLogic& globalLogic) {
  if (!StartGroupRows::holdsRow(kind.index())) {
    throw lang::TextError("the contents of the group " + std::string(AssetGroupKind::kConstructors[kind.index()]) +
                          " are not listed");
  }
  Builder b = std::make_shared<AssetPathCollectionBuilder>();
  const auto assets = globalLogic->getLogicAssets();
  builder::StartRowSteps steps{kind, globalLogic, b};
  StartGroupRows::runRow(
      kind.index(), *b, assets.get(), [&steps](StartGroupRows::Code code) { steps.run(code); },
      [&steps](StartGroupRows::Condition condition) { return steps.holds(condition); });
  return steps.result;
}

}  // namespace vavuzav::asset
