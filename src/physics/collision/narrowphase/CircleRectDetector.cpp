#include "physics/collision/narrowphase/CircleRectDetector.hpp"

#include "physics/collision/narrowphase/CCDDetector.hpp"
#include "physics/collision/narrowphase/ConvexContact.hpp"
#include "physics/collision/shape/ShapeRect.hpp"

namespace physics::collision::narrowphase {

namespace {

using Contact = dynamics::constraint::contact::Contact;

using shape::ShapeCircle;
using shape::ShapeRect;

// The centre is inside (or within 0.1 of) the rectangle: out through the
// face it lies least deep behind. Ties go to +x over -x, +y over -y and a
// y face over an x face.
void penetrate(Contact& contact, const ShapeCircle& c, const ShapeRect& rect, bool flipped) {
  const double gx = c.x - rect.x;
  const double gy = c.y - rect.y;
  const double lx = gx * rect.basis00 + gy * rect.basis10;
  const double ly = gx * rect.basis01 + gy * rect.basis11;
  const double dL = rect.halfWidth + lx;
  const double dR = rect.halfWidth - lx;
  const double dT = rect.halfHeight + ly;
  const double dB = rect.halfHeight - ly;
  // Local normal from the chosen face into the rectangle, and its depth.
  double nlx = 0;
  double nly = 0;
  double depth = 0;
  auto face = [&](double x, double y, double d) {
    nlx = x;
    nly = y;
    depth = d;
  };
  if (dL < dR) {
    if (dT < dB) {
      if (dL < dT) {
        face(1, 0, dL);
      } else {
        face(0, 1, dT);
      }
    } else if (dL < dB) {
      face(1, 0, dL);
    } else {
      face(0, -1, dB);
    }
  } else if (dT < dB) {
    if (dR < dT) {
      face(-1, 0, dR);
    } else {
      face(0, 1, dT);
    }
  } else if (dR < dB) {
    face(-1, 0, dR);
  } else {
    face(0, -1, dB);
  }
  const double nx = nlx * rect.basis00 + nly * rect.basis01;
  const double ny = nlx * rect.basis10 + nly * rect.basis11;
  convex::write(contact, c, nx, ny, c.radius + depth, flipped);
}

}  // namespace

void CircleRectDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& rect = static_cast<const ShapeRect&>(flipped ? shape1 : shape2);
  const Distance::Result q = convex::centreDistance(c, rect);
  const double d = q.distance;
  if (d == 0) {
    penetrate(contact, c, rect, flipped);
  } else if (d > 0 && d < c.radius) {
    // An unsettled query (-1) has no closest points: no contact.
    convex::writeFromClosestPoints(contact, c, q, flipped);
  }
}

void CircleRectDetector::CCD(Shape& shape1, Shape& shape2) {
  auto& c = static_cast<ShapeCircle&>(flipped ? shape2 : shape1);
  Shape& rect = flipped ? shape1 : shape2;
  CCDDetector::processCCD(c, rect);
}

}  // namespace physics::collision::narrowphase
