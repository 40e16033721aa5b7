#pragma once
// Time-of-impact search of a circle against a convex shape seen at its
// end-of-step pose (rectangle, sector, the swept area of a flipper): finds
// how far along this step's motion the circle may go before it reaches
// more than CCD_SLOP into the shape, and lowers the circle body's
// `maxStepRatio` to that fraction. It never raises the ratio, never limits
// the shape's body, creates no contact and changes no velocity.
namespace physics::collision::shape {
class ShapeCircle;
class Shape;
}  // namespace physics::collision::shape

namespace physics::collision::narrowphase {

class CCDDetector {
 public:
  // The circle must be the first argument.
  static void processCCD(shape::ShapeCircle& circle, shape::Shape& shape);
};

}  // namespace physics::collision::narrowphase
