/*
 * Turns an optional master row into an image placement, joins that placement with a path, and
 * works out the shift that moves the face onto the pivot. Both shift overloads share one formula,
 * so the path has no effect on the result.
 */
#include "vavuzav/common/data/character/image/FullShotImageAttributeTools.hpp"

#include <utility>

#include "vavuzav/common/math/Rounding.hpp"

namespace vavuzav::common::data::character::image {

namespace {

geom::Point2D offset(double scale, lang::Int pivotX, lang::Int pivotY, lang::Int faceX, lang::Int faceY) {
  // The differences are integers, wrapping as every integer sum does.
  return geom::Point2D{scale * static_cast<double>(lang::wrapSub(pivotX, faceX)),
                       scale * static_cast<double>(lang::wrapSub(pivotY, faceY))};
}

}  // namespace

// Pivot and scale change in opposite ways, so their product is kept up to rounding: pivot 1000 at
// scale 1 with factor 0.5 becomes 500 at scale 2. A pivot of 1001 gives 500.5, stored as 501. The
// factor must not be 0, since the scale is divided by it.
FullShotImageAttribute FullShotImageAttributeTools::fromValues(const lang::Option<FullShotImageAttributeValues>& row,
                                                               double factor) {
  const FullShotImageAttributeValues v = row.isSome() ? row.get() : FullShotImageAttributeValues{1000, 1000, 1, 0, 0};
  FullShotImageAttribute out;
  out.pivotX = lang::toInt(math::roundHalfUp(static_cast<double>(v.pivot_x) * factor));
  out.pivotY = lang::toInt(math::roundHalfUp(static_cast<double>(v.pivot_y) * factor));
  out.scale = v.scale / factor;
  out.faceX = v.face_x;
  out.faceY = v.face_y;
  return out;
}

FullShotImagePathWithAttribute FullShotImageAttributeTools::withPath(const FullShotImageAttribute& attribute,
                                                                     std::string path) {
  return {std::move(path), attribute.pivotX, attribute.pivotY, attribute.scale, attribute.faceX, attribute.faceY};
}

geom::Point2D FullShotImageAttributeTools::getOffsetToCenterizeFace(const FullShotImagePathWithAttribute& a) {
  return offset(a.scale, a.pivotX, a.pivotY, a.faceX, a.faceY);
}

geom::Point2D FullShotImageAttributeTools::getOffsetToCenterizeFace(const FullShotImageAttribute& a) {
  return offset(a.scale, a.pivotX, a.pivotY, a.faceX, a.faceY);
}

}  // namespace vavuzav::common::data::character::image
