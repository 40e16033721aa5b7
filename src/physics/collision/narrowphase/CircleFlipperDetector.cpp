#include "physics/collision/narrowphase/CircleFlipperDetector.hpp"

#include "physics/collision/narrowphase/CCDDetector.hpp"
#include "physics/collision/narrowphase/CircleContact.hpp"
#include "physics/collision/narrowphase/Distance.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::collision::narrowphase {

namespace {

using Contact = dynamics::constraint::contact::Contact;

using shape::ShapeCircle;
using shape::ShapeFlipper;

Distance::Result query(const ShapeCircle& ball, const ShapeFlipper& flipper) {
  return Distance::gjk(ball.x, ball.y, ball.x, ball.y, flipper, Distance::Pose::Present, flipper.x, flipper.y);
}

// The contact from the closest points of the query.
void write(Contact& contact, const ShapeCircle& ball, double reach, const Distance::Result& q, bool flipped) {
  const double d = q.distance;
  const double inv = 1 / d;
  const double nx = (q.onCore.x - q.onSegment.x) * inv;
  const double ny = (q.onCore.y - q.onSegment.y) * inv;
  const double px = ball.x + nx * ball.radius;
  const double py = ball.y + ny * ball.radius;
  setOneContact(contact, px, py, nx, ny, reach - d, flipped);
}

}  // namespace

void CircleFlipperDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& ball = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  auto& flipper = static_cast<ShapeFlipper&>(flipped ? shape1 : shape2);
  const double reach = ball.radius + flipper.roundRadius;

  flipper.interpolateShapeAngle(0, 0);
  const Distance::Result q0 = query(ball, flipper);
  const double d0 = q0.distance;
  // Inside the core (or within 0.1 of it) at the start angle: no contact.
  // A query that did not settle (-1) has no closest points, so it gives no
  // contact either.
  if (d0 <= 0) return;
  if (d0 < reach) {
    write(contact, ball, reach, q0, flipped);
    return;
  }

  flipper.interpolateShapeAngle(0, 1);
  Distance::Result q = query(ball, flipper);
  double d = q.distance;
  if (d > reach) return;

  double lo = 0;
  double hi = 1;
  for (std::int32_t i = 0; i < CCD_MAX_ITERATIONS; ++i) {
    const double t = (lo + hi) * 0.5;
    flipper.interpolateShapeAngle(0, t);
    q = query(ball, flipper);
    d = q.distance;
    if (d < reach - CCD_SLOP) {
      hi = t;
    } else if (d < reach) {
      break;
    } else {
      lo = t;
    }
  }
  flipper.interpolateShapeAngle(0, 1);
  // 0 (inside) and -1 (unsettled) are not above the bound.
  // The closest points are those of the last query, at angle t.
  if (0.00001 < d && d < reach) write(contact, ball, reach, q, flipped);
}

void CircleFlipperDetector::CCD(Shape& shape1, Shape& shape2) {
  auto& ball = static_cast<ShapeCircle&>(flipped ? shape2 : shape1);
  auto& flipper = static_cast<ShapeFlipper&>(flipped ? shape1 : shape2);
  flipper.interpolateShapeAngle(0, 1);
  CCDDetector::processCCD(ball, flipper);
}

}  // namespace physics::collision::narrowphase
