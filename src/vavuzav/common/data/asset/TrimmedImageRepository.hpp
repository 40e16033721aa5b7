#pragma once
// The frames of images stored with their empty border cut away: the full
// image's bounds relative to the stored part's top-left corner. The table
// is optional and is taken when the repository is built; a missing table
// or row gives no frame, never an error.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/asset/TrimmedImageTables.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::asset {

class TrimmedImageRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.asset.TrimmedImageRepository";

  explicit TrimmedImageRepository(const master::runtime::ILogicAssetContainer& logicAssets);
  explicit TrimmedImageRepository(const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets)
      : TrimmedImageRepository(*logicAssets) {}

  // (-x, -y, width, height) of the path's row.
  lang::Option<geom::Rectangle> getFrameRectangle(const std::string& path) const;

 private:
  std::shared_ptr<TrimmedImageTable> table_;
};

}  // namespace vavuzav::common::data::asset
