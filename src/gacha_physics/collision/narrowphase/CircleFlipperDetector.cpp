#include "gacha_physics/collision/narrowphase/CircleFlipperDetector.hpp"

#include "gacha_physics/collision/narrowphase/ConvexDetection.hpp"
#include "gacha_physics/collision/shape/ShapeFlipper.hpp"

namespace gacha_physics::collision::narrowphase {

using shape::ShapeCircle;
using shape::ShapeFlipper;

void CircleFlipperDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  auto& flipper = static_cast<ShapeFlipper&>(flipped ? shape1 : shape2);
  const double r = c.radius;
  const double R = r + flipper.roundRadius;
  auto reportFound = [&](double d) {
    const double k = 1 / d;
    const double nx = (Distance::out2.x - Distance::out1.x) * k;
    const double ny = (Distance::out2.y - Distance::out1.y) * k;
    convex::report(contact, flipped, c.x + nx * r, c.y + ny * r, nx, ny, R - d);
  };

  // The bat where it stood one step ago.
  flipper.updateShapeData(0, 0);
  double d = convex::fromCentre(c, flipper);
  // A centre inside the core has no direction to push along; an unsettled
  // query none to build a contact from.
  if (d == 0 || d == Distance::kUnsettled) return;
  if (d < R) {
    reportFound(d);
    return;
  }

  // The whole turn it made since, then the angle at which it reaches the
  // ball.
  flipper.updateShapeData(0, 1);
  d = convex::fromCentre(c, flipper);
  if (d > R) return;
  double lo = 0;
  double hi = 1;
  for (std::int32_t i = 0; i < DetectorLimits::CCD_MAX_ITERATIONS; ++i) {
    const double t = (lo + hi) * 0.5;
    flipper.updateShapeData(0, t);
    d = convex::fromCentre(c, flipper);
    if (d < R - DetectorLimits::CCD_SLOP) {
      hi = t;
    } else if (d < R) {
      break;
    } else {
      lo = t;
    }
  }
  if (d > 0.00001 && d < R) reportFound(d);
}

void CircleFlipperDetector::CCD(Shape& shape1, Shape& shape2) {
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& flipper = static_cast<const ShapeFlipper&>(flipped ? shape1 : shape2);
  convex::bisectPath(c, flipper.x, flipper.y, c.radius + flipper.roundRadius, true,
                     [&flipper](double dx, double dy, Distance::GJKVertex& out) -> auto& {
                       return flipper.getSupportingVertex(dx, dy, out);
                     });
}

}  // namespace gacha_physics::collision::narrowphase
