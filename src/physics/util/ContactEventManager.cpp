/*
 * Files contact events separately for shapes and for bodies. A begin goes into both the touching
 * list and the began list, while an end leaves the touching list and enters the ended one.
 * Colliding queries read only the touching lists.
 */
#include "physics/util/ContactEventManager.hpp"

namespace physics::util {

void ContactEventManager::onBeginShapeContact(const Shape& a, const Shape& b, Contact& contact) {
  shapePairs.addPair(a, b, contact);
  newShapePairs.addPair(a, b, contact);
}

void ContactEventManager::onBeginBodyContact(const Body& a, const Body& b, Contact& contact) {
  bodyPairs.addPair(a, b, contact);
  newBodyPairs.addPair(a, b, contact);
}

void ContactEventManager::onEndShapeContact(const Shape& a, const Shape& b, Contact& contact) {
  shapePairs.removePair(a, b);
  oldShapePairs.addPair(a, b, contact);
}

void ContactEventManager::onEndBodyContact(const Body& a, const Body& b, Contact& contact) {
  bodyPairs.removePair(a, b);
  oldBodyPairs.addPair(a, b, contact);
}

void ContactEventManager::handOverBodyContact(const Body& a, const Body& b, const Contact& from, Contact& to) noexcept {
  // The pair never stopped touching, so neither an end nor a begin is filed.
  bodyPairs.replaceContact(a, b, from, to);
}

bool ContactEventManager::shapesColliding(const Shape& a, const Shape* b) const noexcept {
  return shapePairs.containsColliding(a, b);
}
bool ContactEventManager::bodiesColliding(const Body& a, const Body* b) const noexcept {
  return bodyPairs.containsColliding(a, b);
}

}  // namespace physics::util
