#pragma once
// The global group: every master table under its main key (before the
// tutorial's download only from the parts the application package holds),
// and after its leading load the sounds of loading number 2 with the
// resident interface, sheets and fonts.
#include <memory>
#include <string_view>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

class GlobalAssetPathCollectionBuilder final : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.GlobalAssetPathCollectionBuilder";
  GlobalAssetPathCollectionBuilder(std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic,
                                   bool beforeTutorialDownload);
  void leadingLogicLoadedHandler(logic::LeadingLogicAssetCache& cache);

  const std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic;
};

}  // namespace vavuzav::asset::builder
