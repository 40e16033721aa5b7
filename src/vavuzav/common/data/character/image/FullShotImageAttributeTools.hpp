#pragma once
// A full-shot image's placement from its optional master row, and the
// shift that brings the face of the placed image onto its pivot.
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/character/FullShotImageAttributeValues.hpp"
#include "vavuzav/common/data/character/image/FullShotImageAttribute.hpp"
#include "vavuzav/common/geom/Point2D.hpp"

namespace vavuzav::common::data::character::image {

struct FullShotImageAttributeTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.image.FullShotImageAttributeTools";

  // Without a row: pivot (1000, 1000), scale 1, face (0, 0). The pivot is
  // multiplied by the factor and rounded half up (500.5 and 499.5 both go
  // up), the scale divided by it; the face is kept as it is.
  static FullShotImageAttribute fromValues(const lang::Option<FullShotImageAttributeValues>& row, double factor);
  static FullShotImagePathWithAttribute withPath(const FullShotImageAttribute& attribute, std::string path);
  // (scale x (pivotX - faceX), scale x (pivotY - faceY)), nothing rounded.
  static geom::Point2D getOffsetToCenterizeFace(const FullShotImagePathWithAttribute& attribute);
  static geom::Point2D getOffsetToCenterizeFace(const FullShotImageAttribute& attribute);
};

}  // namespace vavuzav::common::data::character::image
