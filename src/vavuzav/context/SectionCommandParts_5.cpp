/*
 * Compiles part 5, at most kPerPart constructors beginning at index 5 * kPerPart.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<5>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<5>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
