#pragma once
// The frames of trimmed images: an image stored with its empty border cut
// away is shown inside its full bounds. The table is taken once, when the
// repository is made (a table loaded later is not seen); a missing table
// or row gives no frame.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Bounds.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::trimmedImage {

class TrimmedImageTable;

class TrimmedImageRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.trimmedImage.TrimmedImageRepository";
  explicit TrimmedImageRepository(const master::runtime::ILogicAssetContainer& assets);

  // The full image's bounds relative to the stored part's top-left corner:
  // (-x, -y, width, height) of the path's row.
  std::optional<platform::display::Bounds> getFrameRectangle(const std::string& path) const;

 private:
  std::shared_ptr<TrimmedImageTable> data_;
};

}  // namespace vavuzav::common::data::trimmedImage
