/*
 * Compiles part 0 of eight, the constructors with indexes below kPerPart.
 */
#include "vavuzav/context/SectionCommandParts.hpp"

namespace vavuzav::context::sectionCommandParts {

template <>
bool samePayload<0>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<0>(a, b);
}

}  // namespace vavuzav::context::sectionCommandParts
