#pragma once
// What both engines' contact points measure alike when a touch begins or
// goes on. Point has its position x, y, normal nx, ny, tangent tx, ty, its
// shapes s1, s2 and bodies b1, b2, and the fields written here.
namespace physics::common {

// r1 and r2 (the point minus each body's position) and the lever arms of
// the normal and the tangent about each body.
template <class Point>
void setLeverArms(Point& p) noexcept {
  p.rp1x = p.x - p.b1->x;
  p.rp1y = p.y - p.b1->y;
  p.rp2x = p.x - p.b2->x;
  p.rp2y = p.y - p.b2->y;
  p.rvan1 = p.rp1x * p.ny - p.rp1y * p.nx;
  p.rvan2 = p.rp2x * p.ny - p.rp2y * p.nx;
  p.rvat1 = p.rp1x * p.ty - p.rp1y * p.tx;
  p.rvat2 = p.rp2x * p.ty - p.rp2y * p.tx;
}

// The shapes' surface speeds: subtracted along the normal, added along the
// tangent.
template <class Point>
void setSurfaceBiases(Point& p) noexcept {
  p.rvnBias = -(p.s1->surfaceVelocityNormal + p.s2->surfaceVelocityNormal);
  p.rvtBias = p.s1->surfaceVelocityTangent + p.s2->surfaceVelocityTangent;
}

// Body 2's velocity at the point relative to body 1's, along the normal,
// with the surface bias.
template <class Point>
double relativeNormalVelocity(const Point& p) noexcept {
  return p.nx * (p.b2->linearVelocityX - p.b1->linearVelocityX) +
         p.ny * (p.b2->linearVelocityY - p.b1->linearVelocityY) +
         (p.rvan2 * p.b2->angularVelocity - p.rvan1 * p.b1->angularVelocity) + p.rvnBias;
}

}  // namespace physics::common
