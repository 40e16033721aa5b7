#pragma once
// The broad-phase pair filter of both physics engines, in its order: two
// shapes may pair only if they belong to two different bodies, one of them
// dynamic; their collision masks share a bit; not both disable self
// collision with equal masks; and a body that a flipper hit last pairs with
// no other flipper's shapes (from either side). A shape outside any body
// pairs with nothing.
//
// Shape has `parent` (its body, with `type` and `lastHitFlipper`, whose
// `flipper` is the flipper's body), `type`, `collisionBitMask` and
// `disableSelfCollision`; both engines name the kinds `Dynamic` and
// `Flipper`.
namespace physics::common {

template <class Shape>
bool passesPairFilter(const Shape& s1, const Shape& s2) noexcept {
  using BodyKind = decltype(s1.parent->type);
  using ShapeKind = decltype(s1.type);
  const auto* b1 = s1.parent;
  const auto* b2 = s2.parent;
  if (b1 == nullptr || b2 == nullptr || b1 == b2) return false;
  if (b1->type != BodyKind::Dynamic && b2->type != BodyKind::Dynamic) return false;
  if ((s1.collisionBitMask & s2.collisionBitMask) == 0) return false;
  if (s1.disableSelfCollision && s2.disableSelfCollision && s1.collisionBitMask == s2.collisionBitMask) return false;
  if (b1->lastHitFlipper != nullptr && s2.type == ShapeKind::Flipper && b2 != b1->lastHitFlipper->flipper) {
    return false;
  }
  if (b2->lastHitFlipper != nullptr && s1.type == ShapeKind::Flipper && b1 != b2->lastHitFlipper->flipper) {
    return false;
  }
  return true;
}

}  // namespace physics::common
