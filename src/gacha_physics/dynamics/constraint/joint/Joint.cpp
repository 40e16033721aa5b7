/*
 * Turns each body's local anchor by that body's rotation matrix into an offset in world axes. The
 * setters store only the local anchor, so the relative ones stay stale until updateRelativeAnchors
 * runs again, which needs both bodies set.
 */
#include "gacha_physics/dynamics/constraint/joint/Joint.hpp"

#include "gacha_physics/dynamics/Body.hpp"

namespace gacha_physics::dynamics::constraint::joint {

void Joint::updateRelativeAnchors() noexcept {
  relativeAnchor1x = localAnchor1x * body1->rotMatrix00 + localAnchor1y * body1->rotMatrix01;
  relativeAnchor1y = localAnchor1x * body1->rotMatrix10 + localAnchor1y * body1->rotMatrix11;
  relativeAnchor2x = localAnchor2x * body2->rotMatrix00 + localAnchor2y * body2->rotMatrix01;
  relativeAnchor2y = localAnchor2x * body2->rotMatrix10 + localAnchor2y * body2->rotMatrix11;
}

void Joint::setLocalAnchor1(double x, double y) {
  localAnchor1x = x;
  localAnchor1y = y;
}

void Joint::setLocalAnchor2(double x, double y) {
  localAnchor2x = x;
  localAnchor2y = y;
}

}  // namespace gacha_physics::dynamics::constraint::joint
