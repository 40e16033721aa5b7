#pragma once
// A group of assets to load: its kind and the builder of its path
// collection. The view loads the view part of what the builder gives.
#include <memory>
#include <string_view>

#include "vavuzav/asset/AssetGroupKind.hpp"

namespace vavuzav::asset::group {

class AssetPathCollectionBuilder;

using asset::AssetGroupKind;

struct AssetGroup {
  static constexpr std::string_view kTypeName = "vavuzav.asset.group.AssetGroup";
  AssetGroupKind kind;
  std::shared_ptr<AssetPathCollectionBuilder> builder;
};

}  // namespace vavuzav::asset::group
