#pragma once
// What both engines' circle detectors measure alike before their rules part
// (which square root, what a zero distance means).
namespace physics::common {

// The second centre minus the first and its square length; coincident
// centres take the offset (0.000001, 0) and the square length 1e-12.
struct CentreOffset {
  double dx;
  double dy;
  double q;
};

template <class Circle>
CentreOffset centreOffset(const Circle& first, const Circle& second) noexcept {
  CentreOffset o{second.x - first.x, second.y - first.y, 0};
  o.q = o.dx * o.dx + o.dy * o.dy;
  if (o.q == 0) o = {0.000001, 0, 1e-12};
  return o;
}

// The segment's point nearest the circle's centre (qx, qy), that point
// minus the centre (vx, vy) and its square length; `open` when a one-sided
// segment lets the centre through (the cross product of end - start and
// centre - start, times oneSide, is positive), however deep it lies.
struct SegmentNearest {
  bool open;
  double qx;
  double qy;
  double vx;
  double vy;
  double d2;
};

template <class Circle, class Line>
SegmentNearest segmentNearest(const Circle& c, const Line& line) noexcept {
  const double ex = line.x2 - line.x1;
  const double ey = line.y2 - line.y1;
  const double wx = c.x - line.x1;
  const double wy = c.y - line.y1;
  SegmentNearest n{};
  if ((ex * wy - ey * wx) * line.oneSide > 0) {
    n.open = true;
    return n;
  }
  double t = (wx * ex + wy * ey) / (ex * ex + ey * ey);
  if (t < 0) {
    t = 0;
  } else if (t > 1) {
    t = 1;
  }
  n.qx = line.x1 + t * ex;
  n.qy = line.y1 + t * ey;
  n.vx = n.qx - c.x;
  n.vy = n.qy - c.y;
  n.d2 = n.vx * n.vx + n.vy * n.vy;
  return n;
}

}  // namespace physics::common
