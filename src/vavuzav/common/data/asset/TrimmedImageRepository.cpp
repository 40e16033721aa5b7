#include "vavuzav/common/data/asset/TrimmedImageRepository.hpp"

#include <utility>

namespace vavuzav::common::data::asset {

TrimmedImageRepository::TrimmedImageRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : logicAssets_(std::move(logicAssets)), table_(logicAssets_->getMasterTableMaybe<TrimmedImageTable>()) {}

lang::Option<geom::Rectangle> TrimmedImageRepository::getFrameRectangle(const std::string& path) const {
  if (!table_) return lang::None;
  const auto row = table_->get_data().getOption(path);
  if (row.isNone()) return lang::None;
  const auto& v = *row.get();
  return lang::Some(geom::Rectangle{-static_cast<double>(v.x), -static_cast<double>(v.y), v.width, v.height});
}

}  // namespace vavuzav::common::data::asset
