/*
 * Compiles part 2, which partOf picks when index / kPerPart is 2.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<2>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<2>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
