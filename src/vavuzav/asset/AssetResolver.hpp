#pragma once
// Group resolution's contents: the path collection of one asset group,
// read from the game state through the facade, and the fixed collections
// of the start screens. Every call builds a new builder; errors of the
// game-state objects a group reads pass through (the half-filled builder
// is dropped).
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"

namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
}
namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset {

struct AssetResolver {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetResolver";
  using Builder = std::shared_ptr<group::AssetPathCollectionBuilder>;
  using GlobalLogic = std::shared_ptr<context::global::GlobalLogicForAssetResolver>;
  // An evolution group of level 0: there is no level before it.
  static constexpr lang::Int EVOLUTION_LEVEL_BELOW_ZERO = 2027;
  // An expert single event without its logo image.
  static constexpr lang::Int EXPERT_SINGLE_LOGO_MISSING = 3095;

  static Builder getBuilder(const AssetGroupKind& kind, const GlobalLogic& globalLogic);

  static Builder getLoadingPathCollection(const GlobalLogic& globalLogic);
  static Builder getTitlePathCollection();
  static Builder getAssetLoadMinigamePathCollection();
  static Builder getAssetLoadTakeOverPathCollection();
  // The fonts and the title's separated key visuals; no group returns it.
  static Builder getExtraBundlePathCollection();
};

}  // namespace vavuzav::asset
