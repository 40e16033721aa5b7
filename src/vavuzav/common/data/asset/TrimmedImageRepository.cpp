/*
 * Turns an image path's trim offset and size into a frame rectangle.
 */
#include "vavuzav/common/data/asset/TrimmedImageRepository.hpp"

namespace vavuzav::common::data::asset {

TrimmedImageRepository::TrimmedImageRepository(const master::runtime::ILogicAssetContainer& logicAssets)
    : table_(logicAssets.getMasterTableMaybe<TrimmedImageTable>()) {}

lang::Option<geom::Rectangle> TrimmedImageRepository::getFrameRectangle(const std::string& path) const {
  if (!table_) return lang::None;
  const auto row = table_->get_data().getOption(path);
  if (row.isNone()) return lang::None;
  const auto& v = *row.get();
  // A row with x 5, y 3, width 40 and height 30 gives (-5, -3, 40, 30): the full image starts left
  // of and above its stored part.
  return lang::Some(geom::Rectangle{-static_cast<double>(v.x), -static_cast<double>(v.y), v.width, v.height});
}

}  // namespace vavuzav::common::data::asset
