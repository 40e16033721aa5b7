#pragma once
// The nine dash panel layouts of a directory d: d + "/fixed_0" ... d +
// "/fixed_315" (the eight fixed directions) and d + "/smart", joined as
// plain text (a directory ending in "/" gives "//").
#include <string>

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::battle::zone {

struct DashPanelAnimations {
  explicit DashPanelAnimations(const std::string& d)
      : fixed000(d + "/fixed_0"),
        fixed045(d + "/fixed_45"),
        fixed090(d + "/fixed_90"),
        fixed135(d + "/fixed_135"),
        fixed180(d + "/fixed_180"),
        fixed225(d + "/fixed_225"),
        fixed270(d + "/fixed_270"),
        fixed315(d + "/fixed_315"),
        smart(d + "/smart") {}
  // The nine layouts in field order.
  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;

  std::string fixed000, fixed045, fixed090, fixed135, fixed180, fixed225, fixed270, fixed315, smart;
};

}  // namespace vavuzav::common::data::battle::zone
