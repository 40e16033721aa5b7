#pragma once
// The loading group: the master tables the application package holds
// (read from their package files under their main keys), and after its
// leading load the sounds of loading number 0 with the loading screen's
// interface.
#include <memory>
#include <string_view>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

class LoadingAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.LoadingAssetPathCollectionBuilder";
  explicit LoadingAssetPathCollectionBuilder(std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic);
  void leadingLogicLoadedHandler(logic::LeadingLogicAssetCache& cache);

  const std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic;
};

}  // namespace vavuzav::asset::builder
