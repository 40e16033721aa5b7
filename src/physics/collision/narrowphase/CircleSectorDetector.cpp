#include "physics/collision/narrowphase/CircleSectorDetector.hpp"

#include "physics/collision/narrowphase/CCDDetector.hpp"
#include "physics/collision/narrowphase/ConvexContact.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

namespace {

using Contact = dynamics::constraint::contact::Contact;

using MathFixed = ::vavuzav::common::math::MathFixed;
using shape::ShapeCircle;
using shape::ShapeSector;

// The centre is inside (or within 0.1 of) the sector: out through the edge
// or the arc it lies least deep behind. Ties go to the second edge over the
// first and to the arc over either edge.
void penetrateSector(Contact& contact, const ShapeCircle& c, const ShapeSector& sector, bool flipped) {
  const double gx = c.x - sector.x;
  const double gy = c.y - sector.y;
  const double g = MathFixed::sqrt(gx * gx + gy * gy);
  // Inward normals of the two edges.
  const double m1x = sector.d1y;
  const double m1y = -sector.d1x;
  const double m2x = -sector.d2y;
  const double m2y = sector.d2x;
  const double e1 = gx * m1x + gy * m1y;
  const double e2 = gx * m2x + gy * m2y;
  const double eA = sector.radius - g;
  enum class Side { First, Second, Arc };
  Side side = Side::Arc;
  if (e1 < e2) {
    if (e1 < eA) side = Side::First;
  } else if (e2 < eA) {
    side = Side::Second;
  }
  switch (side) {
    case Side::First:
      convex::write(contact, c, m1x, m1y, c.radius + e1, flipped);
      break;
    case Side::Second:
      convex::write(contact, c, m2x, m2y, c.radius + e2, flipped);
      break;
    case Side::Arc: {
      // The arc is never the least deep for a centre at the apex (eA is
      // the whole radius there, the edges 0), so g is not 0 here.
      const double inv = 1 / g;
      convex::write(contact, c, -gx * inv, -gy * inv, c.radius + eA, flipped);
      break;
    }
  }
}

}  // namespace

void CircleSectorDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& sector = static_cast<const ShapeSector&>(flipped ? shape1 : shape2);
  const Distance::Result q = convex::centreDistance(c, sector);
  const double d = q.distance;
  if (d == 0) {
    penetrateSector(contact, c, sector, flipped);
  } else if (d > 0 && d < c.radius) {
    // An unsettled query (-1) has no closest points: no contact.
    convex::writeFromClosestPoints(contact, c, q, flipped);
  }
}

void CircleSectorDetector::CCD(Shape& shape1, Shape& shape2) {
  auto& c = static_cast<ShapeCircle&>(flipped ? shape2 : shape1);
  Shape& sector = flipped ? shape1 : shape2;
  CCDDetector::processCCD(c, sector);
}

}  // namespace physics::collision::narrowphase
