#pragma once
// One asset group's cache in one layer; its layer disposes it when the
// group is no longer needed.
#include <string_view>

namespace vavuzav::asset {

class AssetCache {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetCache";
  virtual ~AssetCache() = default;
  virtual void dispose() = 0;
};

}  // namespace vavuzav::asset
