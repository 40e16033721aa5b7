/*
 * Compiles the equality for part 0, constructor indexes 0 up to but excluding kPerPart.
 */
#include "vavuzav/context/SectionCommandEquality.hpp"

namespace vavuzav::context::sectionCommandEquality {

template <>
bool samePayload<0>(const SectionCommand& a, const SectionCommand& b) {
  return samePayloadOfPart<0>(a, b);
}

}  // namespace vavuzav::context::sectionCommandEquality
