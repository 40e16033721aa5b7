/*
 * Files each begin under both the touching and the begun pairs, and moves each end from the
 * touching to the ended pairs, so a touch shorter than one step shows in both change lists.
 */
#include "gacha_physics/util/ContactEventManager.hpp"

namespace gacha_physics::util {

void ContactEventManager::onBeginShapeContact(const Shape& a, const Shape& b) {
  shapePairs.add(a, b);
  newShapePairs.add(a, b);
}

void ContactEventManager::onEndShapeContact(const Shape& a, const Shape& b) {
  shapePairs.removePair(a, b);
  oldShapePairs.add(a, b);
}

void ContactEventManager::onBeginBodyContact(const Body& a, const Body& b) {
  bodyPairs.add(a, b);
  newBodyPairs.add(a, b);
}

void ContactEventManager::onEndBodyContact(const Body& a, const Body& b) {
  bodyPairs.removePair(a, b);
  oldBodyPairs.add(a, b);
}

}  // namespace gacha_physics::util
