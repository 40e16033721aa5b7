#pragma once
// Both engines' box update: the bounds (least x, greatest x, least y,
// greatest y) are stored as given and the four sweep edges take them
// widened outwards by the box's margin. The box then tells its broad phase.
namespace physics::common {

template <class Box>
void storeBounds(Box& box, double minX, double maxX, double minY, double maxY) noexcept {
  box.x1 = minX;
  box.x2 = maxX;
  box.y1 = minY;
  box.y2 = maxY;
  box.edgeX1.val = minX - Box::kEdgeMargin;
  box.edgeX2.val = maxX + Box::kEdgeMargin;
  box.edgeY1.val = minY - Box::kEdgeMargin;
  box.edgeY2.val = maxY + Box::kEdgeMargin;
}

// A segment's world ends from its ends in the body's frame and the body's
// pose, and its box.
template <class Line>
void placeSegment(Line& line, double bodyX, double bodyY, double r00, double r01, double r10, double r11) {
  line.x1 = (bodyX + line.x1Local * r00) + line.y1Local * r01;
  line.y1 = (bodyY + line.x1Local * r10) + line.y1Local * r11;
  line.x2 = (bodyX + line.x2Local * r00) + line.y2Local * r01;
  line.y2 = (bodyY + line.x2Local * r10) + line.y2Local * r11;
  line.aabb.set(line.x1 < line.x2 ? line.x1 : line.x2, line.x1 > line.x2 ? line.x1 : line.x2,
                line.y1 < line.y2 ? line.y1 : line.y2, line.y1 > line.y2 ? line.y1 : line.y2);
}

// A segment's ends, in the body's frame and (until the next placement) in
// the world, from the given ends; it has no mass.
template <class Line>
void storeSegment(Line& line, double ax, double ay, double bx, double by) noexcept {
  line.x1Local = line.x1 = ax;
  line.y1Local = line.y1 = ay;
  line.x2Local = line.x2 = bx;
  line.y2Local = line.y2 = by;
  line.mass = 0;
  line.inertia = 0;
}

}  // namespace physics::common
