#pragma once
// The two bodies and anchors of both engines' joint base: each anchor in
// its body's frame and turned into world orientation by the body's joint
// matrix (rotMatrix00..11), which the world refreshes before each
// constraint pass.
namespace physics::common {

template <class Body>
struct JointAnchors {
  void updateRelativeAnchors() noexcept {
    relativeAnchor1x = localAnchor1x * body1->rotMatrix00 + localAnchor1y * body1->rotMatrix01;
    relativeAnchor1y = localAnchor1x * body1->rotMatrix10 + localAnchor1y * body1->rotMatrix11;
    relativeAnchor2x = localAnchor2x * body2->rotMatrix00 + localAnchor2y * body2->rotMatrix01;
    relativeAnchor2y = localAnchor2x * body2->rotMatrix10 + localAnchor2y * body2->rotMatrix11;
  }
  void storeAnchor1(double x, double y) noexcept {
    localAnchor1x = x;
    localAnchor1y = y;
  }
  void storeAnchor2(double x, double y) noexcept {
    localAnchor2x = x;
    localAnchor2y = y;
  }

  Body* body1 = nullptr;
  Body* body2 = nullptr;
  double localAnchor1x = 0;
  double localAnchor1y = 0;
  double localAnchor2x = 0;
  double localAnchor2y = 0;
  double relativeAnchor1x = 0;
  double relativeAnchor1y = 0;
  double relativeAnchor2x = 0;
  double relativeAnchor2y = 0;
};

}  // namespace physics::common
