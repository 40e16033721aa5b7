#include "gacha_physics/util/ContactEventManager.hpp"

namespace gacha_physics::util {

void ContactEventManager::update() noexcept {
  newBodyPairs.clear();
  newShapePairs.clear();
  oldBodyPairs.clear();
  oldShapePairs.clear();
}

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

bool ContactEventManager::shapesTouching(const Shape& a, const Shape* b) const noexcept {
  return shapePairs.contains(a, b);
}
bool ContactEventManager::isShapeContactCreated(const Shape& a, const Shape* b) const noexcept {
  return newShapePairs.contains(a, b);
}
bool ContactEventManager::isShapeContactDestroyed(const Shape& a, const Shape* b) const noexcept {
  return oldShapePairs.contains(a, b);
}
bool ContactEventManager::bodiesTouching(const Body& a, const Body* b) const noexcept {
  return bodyPairs.contains(a, b);
}
bool ContactEventManager::isBodyContactCreated(const Body& a, const Body* b) const noexcept {
  return newBodyPairs.contains(a, b);
}
bool ContactEventManager::isBodyContactDestroyed(const Body& a, const Body* b) const noexcept {
  return oldBodyPairs.contains(a, b);
}

}  // namespace gacha_physics::util
