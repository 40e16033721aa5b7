#include "physics/collision/narrowphase/CircleFlipperDetector.hpp"

#include "physics/collision/narrowphase/CCDDetector.hpp"
#include "physics/collision/narrowphase/Distance.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::collision::narrowphase {

namespace {

using Contact = dynamics::constraint::contact::Contact;

using shape::ShapeCircle;
using shape::ShapeFlipper;

double query(const ShapeCircle& ball, const ShapeFlipper& flipper) {
  return Distance::gjkDistance(ball.x, ball.y, ball.x, ball.y, flipper, Distance::Pose::Present, flipper.x, flipper.y);
}

// The contact from the closest points of the query that answered d.
void write(Contact& contact, const ShapeCircle& ball, double reach, double d, bool flipped) {
  const double inv = 1 / d;
  const double nx = (Distance::out2.x - Distance::out1.x) * inv;
  const double ny = (Distance::out2.y - Distance::out1.y) * inv;
  const double px = ball.x + nx * ball.radius;
  const double py = ball.y + ny * ball.radius;
  if (flipped) {
    contact.contactInfo1.set(px, py, -nx, -ny, reach - d);
  } else {
    contact.contactInfo1.set(px, py, nx, ny, reach - d);
  }
  contact.numContactInfo = 1;
}

}  // namespace

void CircleFlipperDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& ball = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  auto& flipper = static_cast<ShapeFlipper&>(flipped ? shape1 : shape2);
  const double reach = ball.radius + flipper.roundRadius;

  flipper.interpolateShapeAngle(0, 0);
  const double d0 = query(ball, flipper);
  // Inside the core (or within 0.1 of it) at the start angle: no contact.
  // A query that did not settle (-1) left no closest points of its own, so
  // it gives no contact either.
  if (d0 <= 0) return;
  if (d0 < reach) {
    write(contact, ball, reach, d0, flipped);
    return;
  }

  flipper.interpolateShapeAngle(0, 1);
  double d = query(ball, flipper);
  if (d > reach) return;

  double lo = 0;
  double hi = 1;
  for (std::int32_t i = 0; i < CCD_MAX_ITERATIONS; ++i) {
    const double t = (lo + hi) * 0.5;
    flipper.interpolateShapeAngle(0, t);
    d = query(ball, flipper);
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
  if (0.00001 < d && d < reach) write(contact, ball, reach, d, flipped);
}

void CircleFlipperDetector::CCD(Shape& shape1, Shape& shape2) {
  auto& ball = static_cast<ShapeCircle&>(flipped ? shape2 : shape1);
  auto& flipper = static_cast<ShapeFlipper&>(flipped ? shape1 : shape2);
  flipper.interpolateShapeAngle(0, 1);
  CCDDetector::processCCD(ball, flipper);
}

}  // namespace physics::collision::narrowphase
