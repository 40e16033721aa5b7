#pragma once
// The generated rows of the battle, gacha and dialog half of the asset
// groups (data/asset_groups/battle_dialog.txt) and how to run one of them.
#include <cstddef>
#include <functional>

#include "vavuzav/asset/builder/GroupContentRows.hpp"
#include "vavuzav/asset/generated/battle_dialog/GroupRows.hpp"

namespace vavuzav::asset::builder {

struct BattleDialogGroupRows {
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.BattleDialogGroupRows";
  using Code = generated::battle_dialog::Code;

  static GroupContentTable table() { return {generated::battle_dialog::kPaths, generated::battle_dialog::kSteps}; }

  // Whether the table holds the row of the constructor index.
  static bool holdsRow(std::size_t kindIndex) {
    return kindIndex >= generated::battle_dialog::kFirstKind &&
           kindIndex - generated::battle_dialog::kFirstKind < generated::battle_dialog::kRows.size();
  }

  // This half's literal steps take no condition.
  static void runRow(std::size_t kindIndex, group::AssetPathCollectionBuilder& builder,
                     const ::vavuzav::master::runtime::ILogicAssetContainer* logicAssets,
                     const std::function<void(Code)>& code) {
    GroupContentRows::run(
        table(), generated::battle_dialog::kRows[kindIndex - generated::battle_dialog::kFirstKind], builder,
        logicAssets, [&code](std::int16_t c) { code(static_cast<Code>(c)); }, [](std::uint8_t) { return true; });
  }
};

}  // namespace vavuzav::asset::builder
