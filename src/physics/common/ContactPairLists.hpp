#pragma once
// The six pair lists of both engines' contact events and the questions
// asked of them: which shape pairs and body pairs touch now, and which
// began or ended since the last `update`. A question without a second
// object asks whether the first takes part in any such pair; every answer
// ignores the order of the two. ShapeList and BodyList are the engine's
// pair lists (PairSlots and what each engine records beside a pair).
namespace physics::common {

template <class Shape, class Body, class ShapeList, class BodyList>
class ContactPairLists {
 public:
  // Empties the four lists of begun and ended pairs; the touching lists
  // stay.
  void update() noexcept {
    newBodyPairs.clear();
    oldBodyPairs.clear();
    newShapePairs.clear();
    oldShapePairs.clear();
  }

  bool shapesTouching(const Shape& a, const Shape* b = nullptr) const noexcept { return shapePairs.contains(a, b); }
  bool isShapeContactCreated(const Shape& a, const Shape* b = nullptr) const noexcept {
    return newShapePairs.contains(a, b);
  }
  bool isShapeContactDestroyed(const Shape& a, const Shape* b = nullptr) const noexcept {
    return oldShapePairs.contains(a, b);
  }
  bool bodiesTouching(const Body& a, const Body* b = nullptr) const noexcept { return bodyPairs.contains(a, b); }
  bool isBodyContactCreated(const Body& a, const Body* b = nullptr) const noexcept {
    return newBodyPairs.contains(a, b);
  }
  bool isBodyContactDestroyed(const Body& a, const Body* b = nullptr) const noexcept {
    return oldBodyPairs.contains(a, b);
  }

  ShapeList shapePairs;
  ShapeList newShapePairs;
  ShapeList oldShapePairs;
  BodyList bodyPairs;
  BodyList newBodyPairs;
  BodyList oldBodyPairs;
};

}  // namespace physics::common
