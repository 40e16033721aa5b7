#include "gacha_physics/collision/narrowphase/CircleSectorDetector.hpp"

#include "gacha_physics/collision/narrowphase/ConvexDetection.hpp"
#include "gacha_physics/collision/shape/ShapeSector.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::collision::narrowphase {

using shape::ShapeCircle;
using shape::ShapeSector;

void CircleSectorDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& sector = static_cast<const ShapeSector&>(flipped ? shape1 : shape2);
  const double r = c.radius;
  const double d = convex::fromCentre(c, sector);
  // An unsettled query gives no direction to build a contact from.
  if (d == Distance::kUnsettled) return;
  if (d == 0) {
    // The centre is inside (or within 0.1 of) the sector: push out through
    // the nearest edge (inward normals m1, m2) or the arc; ties go to edge 2
    // over edge 1 and to the arc over an edge. At the apex the arc cannot
    // win, so its undefined normal is never used.
    const double dx = c.x - sector.x;
    const double dy = c.y - sector.y;
    const double rho = ::vavuzav::common::math::MathCompat::sqrt(dx * dx + dy * dy);
    const double m1x = sector.d1y;
    const double m1y = -sector.d1x;
    const double m2x = -sector.d2y;
    const double m2y = sector.d2x;
    const double g1 = dx * m1x + dy * m1y;
    const double g2 = dx * m2x + dy * m2y;
    const double gA = sector.radius - rho;
    const bool first = g1 < g2;
    const double gE = first ? g1 : g2;
    double nx = first ? m1x : m2x;
    double ny = first ? m1y : m2y;
    double g = gE;
    if (!(gE < gA)) {
      const double q = 1 / rho;
      nx = -dx * q;
      ny = -dy * q;
      g = gA;
    }
    convex::report(contact, flipped, c.x + nx * r, c.y + ny * r, nx, ny, r + g);
    return;
  }
  if (d < r) {
    const double k = 1 / d;
    const double nx = (Distance::out2.x - Distance::out1.x) * k;
    const double ny = (Distance::out2.y - Distance::out1.y) * k;
    convex::report(contact, flipped, c.x + nx * r, c.y + ny * r, nx, ny, r - d);
  }
}

void CircleSectorDetector::CCD(Shape& shape1, Shape& shape2) {
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& sector = static_cast<const ShapeSector&>(flipped ? shape1 : shape2);
  convex::bisectPath(c, sector.x, sector.y, c.radius, false,
                     [&sector](double dx, double dy, Distance::GJKVertex& out) -> auto& {
                       return sector.getSupportingVertexCCD(dx, dy, out);
                     });
}

}  // namespace gacha_physics::collision::narrowphase
