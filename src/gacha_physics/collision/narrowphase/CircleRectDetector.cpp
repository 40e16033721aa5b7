/*
 * Finds at most one contact between a circle and a rectangle, from the distance between the
 * circle's centre and the rectangle. A positive distance takes its normal from the query's two
 * nearest points; a zero distance has no such direction, so the rectangle's own axes supply it.
 */
#include "gacha_physics/collision/narrowphase/CircleRectDetector.hpp"

#include "gacha_physics/collision/narrowphase/ConvexDetection.hpp"
#include "gacha_physics/collision/shape/ShapeRect.hpp"

namespace gacha_physics::collision::narrowphase {

using shape::ShapeCircle;
using shape::ShapeRect;

void CircleRectDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& rect = static_cast<const ShapeRect&>(flipped ? shape1 : shape2);
  const double r = c.radius;
  const double d = convex::fromCentre(c, rect);
  // An unsettled query gives no direction to build a contact from.
  if (d == Distance::kUnsettled) return;
  if (d == 0) {
    // The centre is inside (or within 0.1 of) the rectangle: push out
    // through the nearest side; ties go to +x over -x, +y over -y and y
    // over x.
    const double dx = c.x - rect.x;
    const double dy = c.y - rect.y;
    // The offset in the rectangle's own axes, which are the columns of the basis.
    const double lx = dx * rect.basis00 + dy * rect.basis10;
    const double ly = dx * rect.basis01 + dy * rect.basis11;
    // Gaps from the centre to the four sides. The normal points inward from the nearest side, as
    // the circle is pushed against it. With half sizes 10 and 5 and a local centre of (-8, 1), gL
    // = 2 beats gT = 4, giving the normal (1, 0) and g = 2.
    const double gL = rect.halfWidth + lx;
    const double gR = rect.halfWidth - lx;
    const double gB = rect.halfHeight + ly;
    const double gT = rect.halfHeight - ly;
    const double gX = gL < gR ? gL : gR;
    const double nlxX = gL < gR ? 1 : -1;
    const double gY = gB < gT ? gB : gT;
    const double nlyY = gB < gT ? 1 : -1;
    double lnx = 0;
    double lny = nlyY;
    double g = gY;
    if (gX < gY) {
      lnx = nlxX;
      lny = 0;
      g = gX;
    }
    const double nx = lnx * rect.basis00 + lny * rect.basis01;
    const double ny = lnx * rect.basis10 + lny * rect.basis11;
    // The centre must travel g to reach the side and r more to bring the rim clear: radius 3 and g
    // = 2 overlap by 5.
    convex::report(contact, flipped, c.x + nx * r, c.y + ny * r, nx, ny, r + g);
    return;
  }
  if (d < r) {
    // d is not zero here, so the division holds. `out1` and `out2` are shared by all queries and
    // must be read before the next one.
    const double k = 1 / d;
    const double nx = (Distance::out2.x - Distance::out1.x) * k;
    const double ny = (Distance::out2.y - Distance::out1.y) * k;
    convex::report(contact, flipped, c.x + nx * r, c.y + ny * r, nx, ny, r - d);
  }
}

void CircleRectDetector::CCD(Shape& shape1, Shape& shape2) {
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& rect = static_cast<const ShapeRect&>(flipped ? shape1 : shape2);
  // With `false`, a bisection that accepts no fraction leaves the body's ratio alone.
  convex::bisectPath(c, rect.x, rect.y, c.radius, false, [&rect](double dx, double dy, Distance::GJKVertex& out) -> auto& {
    return rect.getSupportingVertexCCD(dx, dy, out);
  });
}

}  // namespace gacha_physics::collision::narrowphase
