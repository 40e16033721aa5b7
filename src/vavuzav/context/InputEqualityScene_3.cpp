/*
 * Compiles the payload comparison for scene constructors from index 3 * kPerPart to the last.
 */
#include "vavuzav/context/InputEqualityScene.hpp"

namespace vavuzav::context::inputEquality::sceneParts {

template <>
bool samePayload<3>(const SceneKind& a, const SceneKind& b) {
  return samePayloadOfPart<3>(a, b);
}

}  // namespace vavuzav::context::inputEquality::sceneParts
