/*
 * Compiles the payload comparison for the scene constructors starting at index 2 * kPerPart.
 */
#include "vavuzav/context/InputEqualityScene.hpp"

namespace vavuzav::context::inputEquality::sceneParts {

template <>
bool samePayload<2>(const SceneKind& a, const SceneKind& b) {
  return samePayloadOfPart<2>(a, b);
}

}  // namespace vavuzav::context::inputEquality::sceneParts
