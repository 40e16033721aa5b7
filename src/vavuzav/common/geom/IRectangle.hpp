#pragma once
// A rectangle as a plain record of eight reals. The edges are stored, not
// derived, so an edited record may hold edges that disagree with its
// origin and size; readers use exactly the fields they name.
#include <string_view>

namespace vavuzav::common::geom {

struct IRectangle {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.IRectangle";
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  bool operator==(const IRectangle&) const = default;
};

}  // namespace vavuzav::common::geom
