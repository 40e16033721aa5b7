#pragma once
// The steps of the start half's rows that read the game state, run in
// their place among the literal steps of the group's row. A row that is a
// builder of its own replaces `result`.
#include <memory>
#include <string_view>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/builder/StartGroupRows.hpp"

namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
}
namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset::builder {

struct StartRowSteps {
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.StartRowSteps";

  const AssetGroupKind& kind;
  const std::shared_ptr<context::global::GlobalLogicForAssetResolver>& globalLogic;
  std::shared_ptr<group::AssetPathCollectionBuilder> result;

  void run(StartGroupRows::Code code);
  bool holds(StartGroupRows::Condition condition) const;
};

}  // namespace vavuzav::asset::builder
