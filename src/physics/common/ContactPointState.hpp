#pragma once
// The state both engines' contact points keep alike, as public fields read
// and written by name: the shapes and bodies, the point, normal and tangent
// (-ny, nx), the overlap, the feature id (never reassigned: infos are
// matched against it), the lever arms, surface biases and measured normal
// velocity, the mixed coefficients and effective masses, the targets, the
// per-unit velocity changes, the accumulated impulses and the flipper's
// angular-velocity substitution.
#include <cstdint>

namespace physics::common {

template <class Shape, class Body>
struct ContactPointState {
  Shape* s1 = nullptr;
  Shape* s2 = nullptr;
  Body* b1 = nullptr;
  Body* b2 = nullptr;
  double x = 0;
  double y = 0;
  double nx = 0;
  double ny = 0;
  double tx = 0;
  double ty = 0;
  double overlap = 0;
  std::int32_t id = 0;
  bool disabled = false;
  double rp1x = 0;
  double rp1y = 0;
  double rp2x = 0;
  double rp2y = 0;
  double rvan1 = 0;
  double rvan2 = 0;
  double rvat1 = 0;
  double rvat2 = 0;
  double rvnBias = 0;
  double rvtBias = 0;
  double rvn = 0;
  double restitution = 0;
  double friction = 0;
  double denomn = 0;
  double denomt = 0;
  double target = 0;
  double targetPseudoVelocity = 0;
  double uv1nx = 0;
  double uv1ny = 0;
  double uv1na = 0;
  double uv2nx = 0;
  double uv2ny = 0;
  double uv2na = 0;
  double uv1tx = 0;
  double uv1ty = 0;
  double uv1ta = 0;
  double uv2tx = 0;
  double uv2ty = 0;
  double uv2ta = 0;
  double impulseN = 0;
  double impulseT = 0;
  double impulseP = 0;
  bool warmStarting = false;
  bool cachedAngularVelocity1 = false;
  bool cachedAngularVelocity2 = false;
  double angularVelocityCache1 = 0;
  double angularVelocityCache2 = 0;
};

}  // namespace physics::common
