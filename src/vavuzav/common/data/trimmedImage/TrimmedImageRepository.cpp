/*
 * Looks up an image path in an optional table and turns the row into a rectangle, answering
 * nullopt when either the table or the row is absent.
 */
#include "vavuzav/common/data/trimmedImage/TrimmedImageRepository.hpp"

#include "vavuzav/common/data/trimmedImage/TrimmedImageTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::trimmedImage {

TrimmedImageRepository::TrimmedImageRepository(const master::runtime::ILogicAssetContainer& assets)
    : data_(assets.getMasterTableMaybe<TrimmedImageTable>()) {}

std::optional<platform::display::Bounds> TrimmedImageRepository::getFrameRectangle(const std::string& path) const {
  if (!data_) return std::nullopt;
  const auto row = data_->get_data().getOption(path);
  if (row.isNone()) return std::nullopt;
  const auto& v = *row.get();
  // The origin moves to the stored part: x 12, y 8 in a 100 by 60 image gives (-12, -8, 100, 60).
  return platform::display::Bounds{static_cast<double>(-v.x), static_cast<double>(-v.y), v.width, v.height};
}

}  // namespace vavuzav::common::data::trimmedImage
