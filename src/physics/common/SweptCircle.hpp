#pragma once
// The analytic first touch of a moving circle, for both physics engines.
// The circle's centre moves from S along the unit direction u; distances
// are measured along u. Each engine passes its own square root (one cuts to
// six decimals, the other does not), and the operations run in one fixed
// order so that each engine's results stay bit for bit its own.
namespace physics::common {

// Where the centre first comes within r of the point S + (wx, wy): b -
// sqrt(b² - w·w + r²) with b = w·u, or -1 when the path passes farther off.
template <double (*Sqrt)(double)>
double firstTouchOfPoint(double wx, double wy, double ux, double uy, double r) noexcept {
  const double b = wx * ux + wy * uy;
  const double disc = b * b - (wx * wx + wy * wy) + r * r;
  return disc < 0 ? -1 : b - Sqrt(disc);
}

// The first touch with the segment A -> B within the motion's length, or
// `length` when there is none. The face counts for motion along the normal
// N = (-(B - A).y, (B - A).x) only, unless the segment is two-sided, when it
// is met on the face toward which the circle moves; its touch counts only
// where the centre then projects onto the segment. The two ends count from
// every direction. Touches at or before the start are ignored.
template <double (*Sqrt)(double)>
double firstTouchOfSegment(double sx, double sy, double ux, double uy, double length, double r, double ax, double ay,
                           double bx, double by, bool twoSided) noexcept {
  double gx = -(by - ay);
  double gy = bx - ax;
  double k = ux * gx + uy * gy;
  if (k < 0 && twoSided) {
    gx = -gx;
    gy = -gy;
    k = -k;
  }
  double best = length;
  if (k >= 0.00001) {
    const double tFace = (((ax - sx) * gx + (ay - sy) * gy) - r * Sqrt(gx * gx + gy * gy)) / k;
    if (tFace > 0) {
      const double hx = sx + tFace * ux;
      const double hy = sy + tFace * uy;
      const double fx = bx - ax;
      const double fy = by - ay;
      const double along = (hx - ax) * fx + (hy - ay) * fy;
      if (0 <= along && along <= fx * fx + fy * fy && tFace < best) best = tFace;
    }
  }
  const double tA = firstTouchOfPoint<Sqrt>(ax - sx, ay - sy, ux, uy, r);
  if (0 < tA && tA < best) best = tA;
  const double tB = firstTouchOfPoint<Sqrt>(bx - sx, by - sy, ux, uy, r);
  if (0 < tB && tB < best) best = tB;
  return best;
}

}  // namespace physics::common
