#pragma once
// The steps of the battle, gacha and dialog half's rows that read the game
// state, run in their place among the literal steps of the group's row. A
// row that is a builder of its own replaces `result`.
#include <memory>
#include <string_view>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/builder/BattleDialogGroupRows.hpp"

namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
}
namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}
namespace vavuzav::common::data::boxGacha {
class BoxGachaLogic;
}

namespace vavuzav::asset::builder {

struct BattleDialogRowSteps {
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.BattleDialogRowSteps";

  const AssetGroupKind& kind;
  const std::shared_ptr<context::global::GlobalLogicForAssetResolver>& globalLogic;
  std::shared_ptr<group::AssetPathCollectionBuilder> result;
  // The box gacha of a BoxGacha row, read before its first path is added.
  std::shared_ptr<common::data::boxGacha::BoxGachaLogic> boxGacha{};

  void run(BattleDialogGroupRows::Code code);
};

}  // namespace vavuzav::asset::builder
