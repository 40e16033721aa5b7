/*
 * Compiles the payload comparison for the first kPerPart scene constructors, starting at index 0.
 */
#include "vavuzav/context/InputEqualityScene.hpp"

namespace vavuzav::context::inputEquality::sceneParts {

template <>
bool samePayload<0>(const SceneKind& a, const SceneKind& b) {
  return samePayloadOfPart<0>(a, b);
}

}  // namespace vavuzav::context::inputEquality::sceneParts
