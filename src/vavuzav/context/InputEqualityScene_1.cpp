/*
 * Compiles the payload comparison for the scene constructors that start at index kPerPart.
 */
#include "vavuzav/context/InputEqualityScene.hpp"

namespace vavuzav::context::inputEquality::sceneParts {

template <>
bool samePayload<1>(const SceneKind& a, const SceneKind& b) {
  return samePayloadOfPart<1>(a, b);
}

}  // namespace vavuzav::context::inputEquality::sceneParts
